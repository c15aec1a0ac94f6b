#include "currency/ui/CurrencyScreens.h"

#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/EuroScreen.h"

#include "currency/logic/CodeList.h"
#include "currency/logic/CodeSelection.h"
#include "shared/settings/SettingsStore.h"

namespace mx::currency {

ScreenOpener CurrencyConversionScreen() { return &OpenCurrencyScreen; }

ScreenOpener EuroConversionScreen() { return &OpenEuroScreen; }

void OpenCurrencyScreenFrom(std::u16string_view code) {
  SelectionCodes codes = ReadSelection(Settings().MoneySel, kMoneySelDefault);
  codes[0] = code;
  StoreSelection(codes, kMoneySelDefault, Settings().MoneySel);
  RememberSource(code);
  OpenCurrencyScreen();
}

}  // namespace mx::currency
