#include "ScreenFixture.h"

#include "platform/core/Services.h"

namespace mx::test {

void ScreenTest::MakeDriver(int dpi, QSize screen) {
  driver_.reset();
  Settings() = SettingsStore{};
  driver_ = std::make_unique<ScreenDriver>(ScreenDriver::Options{.dpi = dpi, .screen = screen});
  platform::Core().os = &os_;  // put back by the driver when it ends
  SetThemed(false);
}

void ScreenTest::SetThemed(bool themed) {
  if (themed) {
    driver_->registry.PutText(platform::Hive::LocalMachine, platform::kVersionsKey, platform::kAkuValue,
                              platform::kFactoryAku);
  } else {
    driver_->registry.DeleteKey(platform::Hive::LocalMachine, platform::kVersionsKey);
  }
}

std::optional<std::uint32_t> ScreenTest::StoredDword(std::u16string_view name) {
  platform::Registry& registry = driver_->registry;
  platform::RegKey key = 0;
  if (!registry.OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix", key)) return std::nullopt;
  std::optional<std::uint32_t> value = registry.ReadDword(key, name);
  registry.CloseKey(key);
  return value;
}

}  // namespace mx::test
