#include "ScreenFixture.h"

#include "app/resources/ProgramResources.h"
#include "screenparts/ScreenServices.h"
#include "platform/core/Services.h"

#include <string>

namespace mx::test {

void ScreenTest::MakeDriver(ScreenDriver::Options options) {
  driver_.reset();
  Settings() = SettingsStore{};
  driver_ = std::make_unique<ScreenDriver>(options);
  platform::Core().os = &os_;  // put back by the driver when it ends
  InstallNumberEntry();         // as the program's start; put back by the driver too
  InstallProgramResources();    // as the program's start: the same tables for every test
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

std::optional<std::uint32_t> ScreenTest::StoredDword(std::u16string_view subkey, std::u16string_view name) {
  platform::Registry& registry = driver_->registry;
  std::u16string path = u"Software\\Mensurix";
  if (!subkey.empty()) path += u"\\" + std::u16string(subkey);
  platform::RegKey key = 0;
  if (!registry.OpenKey(platform::Hive::CurrentUser, path, key)) return std::nullopt;
  std::optional<std::uint32_t> value = registry.ReadDword(key, name);
  registry.CloseKey(key);
  return value;
}

}  // namespace mx::test
