#pragma once

#include "app/launchers/ScreenOpener.h"

#include <span>

namespace mx {

// The screen of each Calculations list entry, by the entry's index (0 to 14; 14 is the euro
// fixed-rate screen); null where the screen is not part of the program yet.
std::span<const ScreenOpener> CalculationScreens();

// Opens the screen of the entry; false when the index has no screen.
bool LaunchCalculation(int index);

}  // namespace mx
