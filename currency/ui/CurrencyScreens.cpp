#include "currency/ui/CurrencyScreens.h"

namespace mx::currency {

// Dialog 106 with menu bar 107.
ScreenOpener CurrencyConversionScreen() { return nullptr; }

// Dialog 106 with menu bar 119.
ScreenOpener EuroConversionScreen() { return nullptr; }

}  // namespace mx::currency
