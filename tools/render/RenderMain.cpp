// Renders the program's screens to PNG files on Qt's offscreen platform, at each density and
// in both orientations:
//
//   mx_render [--out DIR] [--dpi 96,128,131,192] [--orientation portrait,landscape]
//             [--prefix PREFIX,...] [--list] [--check-prefixes PREFIX,...] [--compare DIR] [NAME...]
//
// Files are named NAME-DPI-ORIENTATION.png. The pictures drawn are those named, else those whose
// names start with one of the prefixes, else all. Every page a picture opens is checked for the
// resources it names (platform/qt/ResourceCheck.h) and every control a user can act on for the
// name a screen reader reads (platform/qt/Accessibility.h), and at every density and orientation
// for texts its controls cut (platform/qt/TextFitCheck.h): a lack or a cut fails the picture.
// A popup menu an entry leaves open is drawn where it stands over the device screen.
// --check-prefixes only tells whether every picture's name starts with one of the prefixes. With --compare
// nothing is written: each picture is compared pixel for pixel with the file of its name in
// DIR, and one that differs fails.
//
// The tool runs with a home folder of its own, so the screens see a first run and nothing of the
// user's is read or written; the density is forced per picture, whatever MX_DPI says.

#include "RenderRegistry.h"

#include "app/frame/ResourceIcons.h"
#include "app/resources/ProgramResources.h"
#include "platform/qt/Accessibility.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Messages.h"
#include "platform/qt/ResourceCheck.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/TextFitCheck.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace mx;

// Nothing a screen asks of the desktop while it is drawn may start a program or wait for a user.
class QuietMessageBoxes : public platform::MessageBoxes {
 public:
  int Show(std::u16string_view text, std::u16string_view, platform::MessageBoxIcon,
           platform::MessageBoxButtons buttons) override {
    std::fprintf(stderr, "message box while rendering: %s\n", platform::ToQString(text).toLocal8Bit().constData());
    return buttons == platform::MessageBoxButtons::YesNo || buttons == platform::MessageBoxButtons::YesNoCancel
               ? platform::IDYES
               : platform::IDOK;
  }
};

class NoShellOpener : public platform::ShellOpener {
 public:
  bool Open(std::u16string_view) override { return true; }
};

class NoProcesses : public platform::ProcessLauncher {
 public:
  bool Start(std::u16string_view, const std::vector<std::u16string>&) override { return true; }
  std::u16string FindProgram(std::u16string_view) override { return {}; }
};

std::filesystem::path MakeOwnHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mx-render-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const std::filesystem::path home = pattern;
  setenv("HOME", home.c_str(), 1);
  for (const auto& [variable, sub] : {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
                                      std::pair{"XDG_CACHE_HOME", ".cache"}}) {
    std::filesystem::create_directories(home / sub);
    setenv(variable, (home / sub).c_str(), 1);
  }
  // The session's runtime folder too, which Qt asks for at its start (the tool's home is 0700).
  setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
  return home;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

int Usage() {
  std::fprintf(stderr,
               "usage: mx_render [--out DIR] [--dpi 96,128,131,192] [--orientation portrait,landscape] "
               "[--prefix PREFIX,...] [--list] [--check-prefixes PREFIX,...] [--compare DIR] [NAME...]\n");
  return 2;
}

bool StartsWithAny(std::string_view name, const std::vector<std::string>& prefixes) {
  for (const std::string& prefix : prefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// The pages a picture opened that lack what they name; each lack is printed.
int ReportMissingResources(std::string_view picture, const render::RenderContext& context) {
  int lacks = 0;
  for (const platform::Page* page : context.Opened()) {
    for (const std::string& lack : platform::MissingResources(*page)) {
      std::fprintf(stderr, "%.*s: %s\n", int(picture.size()), picture.data(), lack.c_str());
      ++lacks;
    }
  }
  return lacks;
}

// The controls of a picture a screen reader would meet without a name; each is printed.
int ReportUnnamedControls(std::string_view picture, platform::Device& device) {
  const std::vector<std::string> unnamed = platform::UnnamedControls(device);
  for (const std::string& control : unnamed) {
    std::fprintf(stderr, "%.*s: %s\n", int(picture.size()), picture.data(), control.c_str());
  }
  return static_cast<int>(unnamed.size());
}

// The texts cut in the pages a picture opened, at this density and orientation; each is printed.
int ReportCutTexts(const std::string& picture, const render::RenderContext& context) {
  int cuts = 0;
  for (platform::Page* page : context.Opened()) {
    for (const std::string& cut : platform::CutTexts(*page)) {
      std::fprintf(stderr, "%s: %s\n", picture.c_str(), cut.c_str());
      ++cuts;
    }
  }
  return cuts;
}

// The device screen with the popup menus open over it, each a window of its own that the
// device's picture lacks.
QImage DevicePicture(platform::Device& device) {
  QImage picture = device.grab().toImage();
  QPainter painter(&picture);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMenu*>(window) && window->isVisible()) {
      painter.drawPixmap(window->geometry().topLeft() - device.mapToGlobal(QPoint(0, 0)), window->grab());
    }
  }
  return picture;
}

// Whether a picture drawn now is the one in a file, pixel for pixel (however either is compressed).
bool SamePixels(const QImage& picture, const std::string& file) {
  const QImage stored(QString::fromStdString(file));
  if (stored.isNull()) {
    std::fprintf(stderr, "%s: no picture to compare with\n", file.c_str());
    return false;
  }
  if (stored.convertToFormat(QImage::Format_ARGB32) != picture.convertToFormat(QImage::Format_ARGB32)) {
    std::fprintf(stderr, "%s differs from the picture drawn now\n", file.c_str());
    return false;
  }
  std::printf("%s is the picture drawn now\n", file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "render";
  std::vector<int> densities = {96, 128, 131, 192};
  std::vector<std::string> orientations = {"portrait", "landscape"};
  std::set<std::string> wanted;
  std::vector<std::string> prefixes;
  std::vector<std::string> checkedPrefixes;
  std::string compared;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--dpi" && i + 1 < argc) {
      densities.clear();
      for (const std::string& dpi : SplitList(argv[++i])) {
        const int value = std::atoi(dpi.c_str());
        if (!platform::IsDeviceDensity(value)) return Usage();
        densities.push_back(value);
      }
    } else if (arg == "--orientation" && i + 1 < argc) {
      orientations = SplitList(argv[++i]);
      for (const std::string& o : orientations) {
        if (o != "portrait" && o != "landscape") return Usage();
      }
    } else if (arg == "--prefix" && i + 1 < argc) {
      prefixes = SplitList(argv[++i]);
    } else if (arg == "--check-prefixes" && i + 1 < argc) {
      checkedPrefixes = SplitList(argv[++i]);
      if (checkedPrefixes.empty()) return Usage();
    } else if (arg == "--compare" && i + 1 < argc) {
      compared = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      wanted.insert(arg);
    }
  }

  const std::vector<render::RenderEntry> entries = render::RegisteredScreens();
  if (!checkedPrefixes.empty()) {
    int strays = 0;
    for (const render::RenderEntry& entry : entries) {
      if (StartsWithAny(entry.name, checkedPrefixes)) continue;
      std::fprintf(stderr, "%.*s is under no prefix, so no render test draws it\n", int(entry.name.size()),
                   entry.name.data());
      ++strays;
    }
    return strays == 0 ? 0 : 1;
  }
  if (list) {
    for (const render::RenderEntry& entry : entries) std::printf("%.*s\n", int(entry.name.size()), entry.name.data());
    return 0;
  }
  for (const std::string& name : wanted) {
    bool known = false;
    for (const render::RenderEntry& entry : entries) known = known || entry.name == name;
    if (!known) {
      std::fprintf(stderr, "no screen named %s (see --list)\n", name.c_str());
      return 2;
    }
  }

  const std::filesystem::path home = MakeOwnHome();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The program's own services, as its start installs them, in the tool's own home folder.
  platform::SystemServices system;
  platform::InstallDesktopServices();
  InstallResourceIcons();
  InstallProgramResources();
  static QuietMessageBoxes boxes;
  static NoShellOpener opener;
  static NoProcesses processes;
  platform::Shell().messageBoxes = &boxes;
  platform::Shell().shellOpener = &opener;
  platform::Shell().processes = &processes;
  if (compared.empty()) QDir().mkpath(QString::fromStdString(out));

  const auto drawn = [&](const render::RenderEntry& entry) {
    if (!wanted.empty()) return wanted.contains(std::string(entry.name));
    return prefixes.empty() || StartsWithAny(entry.name, prefixes);
  };
  int failures = 0;
  int pictures = 0;
  std::set<std::string_view> checked;  // once a picture, at the first density and orientation
  for (int dpi : densities) {
    platform::OverrideScreenDensity({dpi, dpi});
    platform::PrepareDeviceApplication();
    for (const std::string& orientation : orientations) {
      QSize size = platform::Device::PortraitSize();
      if (orientation == "landscape") size.transpose();
      for (const render::RenderEntry& entry : entries) {
        if (!drawn(entry)) continue;
        ++pictures;
        QImage picture;
        {
          platform::Device device(size);
          device.show();
          render::RenderContext context(device);
          entry.build(context);
          context.Pump();
          if (checked.insert(entry.name).second) {
            failures += ReportMissingResources(entry.name, context);
            failures += ReportUnnamedControls(entry.name, device);
          }
          failures += ReportCutTexts(std::string(entry.name) + "-" + std::to_string(dpi) + "-" + orientation, context);
          picture = DevicePicture(device);
        }
        const std::string name = std::string(entry.name) + "-" + std::to_string(dpi) + "-" + orientation + ".png";
        if (!compared.empty()) {
          failures += SamePixels(picture, compared + "/" + name) ? 0 : 1;
          continue;
        }
        const std::string file = out + "/" + name;
        if (picture.isNull() || !picture.save(QString::fromStdString(file))) {
          std::fprintf(stderr, "could not render %s\n", file.c_str());
          ++failures;
        } else {
          std::printf("%s\n", file.c_str());
        }
      }
    }
  }
  std::error_code error;
  if (!home.empty()) std::filesystem::remove_all(home, error);
  if (pictures == 0) {
    std::fprintf(stderr, "no picture to draw\n");
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
