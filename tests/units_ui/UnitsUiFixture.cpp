#include "UnitsUiFixture.h"

#include "units/UnitCategory.h"
#include "units/ui/UnitByName.h"

#include "platform/core/Services.h"

namespace mx::test {

void UnitsUiTest::MakeDriver(Screen screen) {
  driver_.reset();
  Settings() = SettingsStore{};
  driver_ = std::make_unique<ScreenDriver>(
      ScreenDriver::Options{.dpi = screen.dpi, .screen = screen.size, .desktopClipboard = screen.desktopClipboard});
  platform::Core().os = &os_;  // put back by the driver when it ends
  SetThemed(false);
}

void UnitsUiTest::SetThemed(bool themed) {
  if (themed) {
    driver_->registry.PutText(platform::Hive::LocalMachine, platform::kVersionsKey, platform::kAkuValue,
                              platform::kFactoryAku);
  } else {
    driver_->registry.DeleteKey(platform::Hive::LocalMachine, platform::kVersionsKey);
  }
}

std::optional<std::uint32_t> UnitsUiTest::StoredDword(std::u16string_view subkey, std::u16string_view name) {
  platform::Registry& registry = driver_->registry;
  std::u16string path = u"Software\\Mensurix";
  if (!subkey.empty()) path += u"\\" + std::u16string(subkey);
  platform::RegKey key = 0;
  if (!registry.OpenKey(platform::Hive::CurrentUser, path, key)) return std::nullopt;
  std::optional<std::uint32_t> value = registry.ReadDword(key, name);
  registry.CloseKey(key);
  return value;
}

int UnitsUiTest::UnitIndex(int categoryId, std::u16string_view name) {
  const std::unique_ptr<units::UnitCategory> category = units::CreateUnitCategory(categoryId);
  const int index = category ? units::FindUnit(*category, name) : -1;
  if (index < 0) ADD_FAILURE() << "no such unit in category " << categoryId;
  return index;
}

void UnitsUiTest::StorePair(int categoryId, std::u16string_view from, std::u16string_view to) {
  // A name the category lacks fails the test rather than store unit 0.
  UnitIndex(categoryId, from);
  UnitIndex(categoryId, to);
  units::StoreUnitPair(categoryId, from, to);
}

std::u16string UnitsUiTest::FromUnit(const units::UnitScreen& screen) const {
  const units::UnitButton& button = screen.FromButton();
  return button.Category() ? std::u16string(button.Category()->UnitName(button.UnitIndex())) : std::u16string();
}

std::u16string UnitsUiTest::ToUnit(const units::UnitScreen& screen) const {
  const units::UnitButton& button = screen.ToButton();
  return button.Category() ? std::u16string(button.Category()->UnitName(button.UnitIndex())) : std::u16string();
}

}  // namespace mx::test
