#include "ScreenFixture.h"

#include "platform/qt/DesktopServices.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace mx::test {

void ScreenTest::SetUpTestSuite() {
  static int argc = 1;
  static char name[] = "mx_app_screen_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) {
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::PrepareDeviceApplication();
  }
}

void ScreenTest::SetUp() {
  Settings() = SettingsStore{};
  core_ = std::make_unique<platform::ScopedCoreServices>(
      platform::CoreServices{.registry = &registry_, .os = &os_});
  platform::Shell().shellOpener = &opener_;
  SetThemed(false);
  MakeDevice({96, 96});
}

void ScreenTest::TearDown() {
  device_.reset();
  platform::Shell().shellOpener = nullptr;
  core_.reset();
}

void ScreenTest::MakeDevice(platform::Density density, QSize size) {
  device_.reset();
  platform::OverrideScreenDensity(density);
  device_ = std::make_unique<platform::Device>(size.isEmpty() ? platform::Device::PortraitSize() : size);
  device_->SetModalObserver(&answers_);
  device_->show();
}

void ScreenTest::SetThemed(bool themed) {
  platform::RegKey key = 0;
  if (!themed) {
    registry_.DeleteKey(platform::Hive::LocalMachine, platform::kVersionsKey);
    return;
  }
  ASSERT_TRUE(registry_.CreateKey(platform::Hive::LocalMachine, platform::kVersionsKey, key));
  const std::u16string release = std::u16string(platform::kFactoryAku) + u'\0';
  registry_.SetValue(key, platform::kAkuValue, platform::ValueType::Text, release.data(),
                     release.size() * sizeof(char16_t));
  registry_.CloseKey(key);
}

std::optional<std::uint32_t> ScreenTest::StoredDword(std::u16string_view name) {
  platform::RegKey key = 0;
  if (!registry_.OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix", key)) return std::nullopt;
  std::optional<std::uint32_t> value = registry_.ReadDword(key, name);
  registry_.CloseKey(key);
  return value;
}

void Tap(QWidget* widget, QPoint point) {
  const QPointF local(point);
  const QPointF global(widget->mapToGlobal(point));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

QImage Snapshot(QWidget* widget) { return widget->grab().toImage(); }

}  // namespace mx::test
