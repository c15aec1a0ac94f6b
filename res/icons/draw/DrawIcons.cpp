// Draws icon variants at their own sizes, as the program draws them from their SVGs, into raw
// pixels the program reads back instead of parsing the SVG (platform/qt/IconResources.h):
//
//   mx_draw_icons SVG_FOLDER OUT_FOLDER ID/WxH.svg...
//
// writes OUT_FOLDER/ID/WxH.argb, the premultiplied ARGB pixels row after row in this machine's
// byte order. Exit code 1 when a variant cannot be drawn or written.

#include "platform/qt/SvgIconSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Qt's start asks for the session's runtime folder and warns on the build's console when there is
// none (a build as root, over ssh, in a container): a drawing run without one gets a private
// folder of its own, removed when it ends.
class RuntimeFolder {
 public:
  RuntimeFolder() {
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given && *given) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-draw-icons-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    made_ = pattern;
    setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
  }
  ~RuntimeFolder() {
    std::error_code error;
    if (!made_.empty()) std::filesystem::remove_all(made_, error);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::filesystem::path made_;
};

}  // namespace

int main(int argc, char** argv) {
  const RuntimeFolder runtime;
  QGuiApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: mx_draw_icons SVG_FOLDER OUT_FOLDER ID/WxH.svg...\n");
    return 1;
  }
  const QString svgFolder = QString::fromLocal8Bit(argv[1]);
  const QString outFolder = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    const QFileInfo source(svgFolder + QLatin1Char('/') + name);
    const std::vector<mx::platform::SvgVariant> variants = mx::platform::SvgVariants(source.path());
    const mx::platform::SvgVariant* variant = nullptr;
    for (const mx::platform::SvgVariant& v : variants) {
      if (QFileInfo(v.file) == source) variant = &v;
    }
    const QImage image = variant ? mx::platform::RenderSvgVariant(*variant, variant->width, variant->height) : QImage();
    const QString target = outFolder + QLatin1Char('/') + name.chopped(4) + QStringLiteral(".argb");
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (image.isNull() || image.bytesPerLine() != image.width() * 4 || !out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
      std::fprintf(stderr, "mx_draw_icons: cannot draw %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
