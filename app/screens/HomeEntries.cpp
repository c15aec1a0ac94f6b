#include "app/screens/HomeEntries.h"

#include "app/screens/AboutScreen.h"
#include "app/screens/ListScreens.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/TipScreen.h"
#include "currency/ui/CurrencyScreens.h"
#include "screenparts/OptionsScreen.h"
#include "units/ui/UnitScreen.h"

namespace mx {

std::span<const EntryRow> HomeEntries() {
  static const EntryRow entries[] = {
      {u"Unit conversion", 500, &units::OpenUnitScreen},
      {u"Currency conversion", 501, currency::CurrencyConversionScreen()},
      {u"References", 502, &OpenReferencesList},
      {u"Calculations", 503, &OpenCalculationsList},
      {u"Tip calculator", 504, &OpenScreen<calc::TipScreen>},
      {u"Package comparison", 505, &OpenScreen<calc::PackageScreen>},
      {u"Options", 506, &OpenOptionsScreen},
      {u"About", 507, &OpenAboutScreen},
  };
  return entries;
}

}  // namespace mx
