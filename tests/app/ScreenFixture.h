#pragma once

// The program's screens under the shell's screen driver, with a version record that the test
// chooses (themed or not).

#include "ScreenDriver.h"
#include "app/settings/SettingsStore.h"
#include "platform/core/RegistryOsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace mx::test {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeDriver(96); }
  void TearDown() override { driver_.reset(); }

  // A new device screen at this density and size (pixels at that density; empty: portrait).
  void MakeDriver(int dpi, QSize screen = {});
  // Version 5.2 with the release ".6.0" (themed), or without a release record (not themed).
  void SetThemed(bool themed);
  std::optional<std::uint32_t> StoredDword(std::u16string_view name);

  ScreenDriver& driver() { return *driver_; }

  platform::FixedOsInfo os_{platform::OsVersion{5, 2, 0}};
  std::unique_ptr<ScreenDriver> driver_;
};

}  // namespace mx::test
