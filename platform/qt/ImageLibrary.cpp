#include "platform/qt/ImageLibrary.h"

#include "platform/qt/SvgIconSet.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>

#include <atomic>

namespace mx::platform {
namespace {

QString IconFolder(const QString& root, int id) { return QStringLiteral(":%1/%2").arg(root).arg(id); }

bool HoldsAnIcon(const QString& root) {
  const QStringList entries = QDir(QStringLiteral(":") + root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& e : entries) {
    bool number = false;
    e.toUShort(&number);
    if (number) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<ImageLibrary> ImageLibrary::Load(const QString& path) {
  if (!QFileInfo(path).isFile()) return nullptr;
  // Each loaded library gets its own place in the resource tree, so two libraries (or the same
  // file loaded twice) never shadow each other's ids.
  static std::atomic<int> next{0};
  const QString root = QStringLiteral("/mx/library/%1").arg(next++);
  if (!QResource::registerResource(path, root)) return nullptr;
  if (!HoldsAnIcon(root)) {
    QResource::unregisterResource(path, root);
    return nullptr;
  }
  return std::unique_ptr<ImageLibrary>(new ImageLibrary(path, root));
}

ImageLibrary::ImageLibrary(QString path, QString root) : path_(std::move(path)), root_(std::move(root)) {}

ImageLibrary::~ImageLibrary() { QResource::unregisterResource(path_, root_); }

bool ImageLibrary::HasIcon(int id) const {
  return id >= 0 && id <= 0xFFFF && QDir(IconFolder(root_, id)).exists();
}

QPixmap ImageLibrary::Icon(int id, int width, int height) const {
  if (!HasIcon(id)) return {};
  return RenderSvgIcon(IconFolder(root_, id), width, height);
}

}  // namespace mx::platform
