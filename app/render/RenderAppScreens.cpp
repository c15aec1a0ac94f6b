// Renders the home, References, Calculations, Options and About screens to PNG files, at 96
// and 192 dpi, portrait and landscape, in the unthemed and the themed look:
//   mx_render_app_screens OUTPUT_FOLDER

#include "app/frame/ResourceIcons.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/HomeScreen.h"
#include "app/screens/ListScreens.h"
#include "app/screens/OptionsScreen.h"
#include "app/settings/SettingsStore.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace mx;

struct ScreenToRender {
  const char* name;
  std::function<std::unique_ptr<platform::Page>()> make;
};

void Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  platform::MemoryRegistry registry;
  platform::FixedOsInfo os(platform::OsVersion{5, 2, 0});
  platform::ScopedCoreServices services({.registry = &registry, .os = &os});
  InstallResourceIcons();

  const ScreenToRender screens[] = {
      {"home", [] { return std::make_unique<HomeScreen>(); }},
      {"references", [] { return std::make_unique<ReferencesListScreen>(); }},
      {"calculations", [] { return std::make_unique<CalculationsListScreen>(); }},
      {"options", [] { return std::make_unique<OptionsScreen>(); }},
      {"about", [] { return std::make_unique<AboutScreen>(); }},
  };

  int written = 0;
  for (const bool themed : {false, true}) {
    if (themed) {
      platform::RegKey key = 0;
      registry.CreateKey(platform::Hive::LocalMachine, platform::kVersionsKey, key);
      const std::u16string release = std::u16string(platform::kFactoryAku) + u'\0';
      registry.SetValue(key, platform::kAkuValue, platform::ValueType::Text, release.data(),
                        release.size() * sizeof(char16_t));
      registry.CloseKey(key);
    }
    for (const int dpi : {96, 131, 192}) {
      platform::OverrideScreenDensity({dpi, dpi});
      platform::PrepareDeviceApplication();
      for (const bool landscape : {false, true}) {
        for (const ScreenToRender& screen : screens) {
          Settings() = SettingsStore{};
          const QSize portrait = platform::Device::PortraitSize();
          platform::Device device(landscape ? portrait.transposed() : portrait);
          device.show();
          std::unique_ptr<platform::Page> page = screen.make();
          page->Open();
          Pump();
          const QString file = QStringLiteral("%1/%2-%3dpi-%4-%5.png")
                                   .arg(folder, QString::fromLatin1(screen.name))
                                   .arg(dpi)
                                   .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"),
                                        themed ? QStringLiteral("themed") : QStringLiteral("plain"));
          if (!device.grab().toImage().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.toLocal8Bit().constData());
            return 1;
          }
          ++written;
          page->Close();
        }
      }
    }
  }
  std::printf("%d pictures in %s\n", written, folder.toLocal8Bit().constData());
  return 0;
}
