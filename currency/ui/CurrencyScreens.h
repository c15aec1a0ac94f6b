#pragma once

// The currency screens that other subsystems open: the home screen's currency conversion and
// the Calculations list's euro fixed-rate conversion.

#include "screenparts/ScreenOpener.h"

namespace mx::currency {

// The currency screen (dialog 106, menu bar 107) and the euro screen (dialog 106, menu bar 119).
ScreenOpener CurrencyConversionScreen();
ScreenOpener EuroConversionScreen();

}  // namespace mx::currency
