#include "currency/ui/CurrencyScreens.h"

#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/EuroScreen.h"

namespace mx::currency {

ScreenOpener CurrencyConversionScreen() { return &OpenCurrencyScreen; }

ScreenOpener EuroConversionScreen() { return &OpenEuroScreen; }

}  // namespace mx::currency
