#pragma once

// The unit screens under the program's screen-test fixture, with the categories and units the
// tests name.

#include "ScreenFixture.h"

#include "units/ui/UnitScreen.h"

#include <string>
#include <string_view>

namespace mx::test {

inline constexpr int kTemperature = 0;
inline constexpr int kLength = 2;
inline constexpr int kFlowRateVolume = 14;

class UnitsUiTest : public ScreenTest {
 protected:
  // The index of the unit of that name in the category's table; fails the test when none.
  static int UnitIndex(int categoryId, std::u16string_view name);
  // Stores the category's From/To pair in the settings, as the screen would leave it.
  static void StorePair(int categoryId, std::u16string_view from, std::u16string_view to);

  // What the open unit screen's buttons show.
  std::u16string FromUnit(const units::UnitScreen& screen) const;
  std::u16string ToUnit(const units::UnitScreen& screen) const;
};

}  // namespace mx::test
