#pragma once

// The currency screens that other subsystems open: the home screen's currency conversion and
// the Calculations list's euro fixed-rate conversion.

#include "app/common/ScreenOpener.h"

namespace mx::currency {

// Each is null while its screen is not part of the program yet.
ScreenOpener CurrencyConversionScreen();
ScreenOpener EuroConversionScreen();

}  // namespace mx::currency
