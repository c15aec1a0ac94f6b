#pragma once

// The program's screens under the shell's screen driver, on a first run (default settings),
// with a version record that the test chooses (themed or not). Every screen test of the
// program derives its fixture from ScreenTest.

#include "ScreenDriver.h"
#include "platform/core/RegistryOsInfo.h"
#include "shared/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace mx::test {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeDriver(); }
  void TearDown() override { driver_.reset(); }

  // A new device screen with these options (default: 96 dpi, portrait), on default settings.
  void MakeDriver(ScreenDriver::Options options);
  void MakeDriver() { MakeDriver(ScreenDriver::Options{}); }
  ScreenDriver& driver() { return *driver_; }

  // Version 5.2 with the release ".6.0" (themed), or without a release record (not themed).
  void SetThemed(bool themed);

  // A value under "Software\Mensurix" (subkey empty) or one of its subkeys.
  std::optional<std::uint32_t> StoredDword(std::u16string_view subkey, std::u16string_view name);
  std::optional<std::uint32_t> StoredDword(std::u16string_view name) { return StoredDword(u"", name); }

  platform::FixedOsInfo os_{platform::OsVersion{5, 2, 0}};
  std::unique_ptr<ScreenDriver> driver_;
};

}  // namespace mx::test
