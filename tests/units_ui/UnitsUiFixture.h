#pragma once

// The unit screens under the shell's screen driver, on a first run (default settings) with a
// version record the test chooses.

#include "ScreenDriver.h"

#include "units/ui/UnitScreen.h"

#include "app/settings/SettingsStore.h"
#include "platform/core/RegistryOsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace mx::test {

inline constexpr int kTemperature = 0;
inline constexpr int kLength = 2;
inline constexpr int kFlowRateVolume = 14;

class UnitsUiTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeDriver(); }
  void TearDown() override { driver_.reset(); }

  struct Screen {
    int dpi = 96;
    QSize size{};  // empty: portrait
    bool desktopClipboard = false;
  };
  void MakeDriver(Screen screen);
  void MakeDriver() { MakeDriver(Screen{}); }
  ScreenDriver& driver() { return *driver_; }

  // Version 5.2 with the release ".6.0" (themed), or without a release record (not themed).
  void SetThemed(bool themed);

  // A value under "Software\Mensurix" (subkey empty) or one of its subkeys.
  std::optional<std::uint32_t> StoredDword(std::u16string_view subkey, std::u16string_view name);

  // The index of the unit of that name in the category's table; fails the test when none.
  static int UnitIndex(int categoryId, std::u16string_view name);
  // Stores the category's From/To pair in the settings, as the screen would leave it.
  static void StorePair(int categoryId, std::u16string_view from, std::u16string_view to);

  // What the open unit screen's buttons show.
  std::u16string FromUnit(const units::UnitScreen& screen) const;
  std::u16string ToUnit(const units::UnitScreen& screen) const;

  platform::FixedOsInfo os_{platform::OsVersion{5, 2, 0}};
  std::unique_ptr<ScreenDriver> driver_;
};

}  // namespace mx::test
