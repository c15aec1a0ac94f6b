#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx::calc {

// The entries of the Calculations list that the home screen opens too.
inline constexpr int kTipCalculator = 8;
inline constexpr int kPackageComparison = 13;

// The screen of each Calculations list entry, by the entry's index (0 to 14; 14 is the euro
// fixed-rate screen of the currency screens); null where the screen is not part of the program
// yet.
std::span<const ScreenOpener> CalculationScreens();

// Opens the screen of the entry; false when the index has no screen.
bool LaunchCalculation(int index);

}  // namespace mx::calc
