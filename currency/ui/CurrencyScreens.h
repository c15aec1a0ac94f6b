#pragma once

// The currency screens that other subsystems open: the home screen's currency conversion and
// the Calculations list's euro fixed-rate conversion.

#include "screenparts/ScreenOpener.h"

#include <string_view>

namespace mx::currency {

// The currency screen (dialog 106, menu bar 107) and the euro screen (dialog 106, menu bar 119).
ScreenOpener CurrencyConversionScreen();
ScreenOpener EuroConversionScreen();

// Opens the currency screen with the currency of that code as its source (the find list's
// choice); the targets stay.
void OpenCurrencyScreenFrom(std::u16string_view code);

}  // namespace mx::currency
