#include "app/screens/HomeEntries.h"

#include "screenparts/OptionsScreen.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/ListScreens.h"
#include "calc/ui/CalculationLauncher.h"
#include "currency/ui/CurrencyScreens.h"
#include "res/ResourceIds.h"
#include "units/ui/UnitScreen.h"

namespace mx {

// Each screen comes from the subsystem that owns it.
std::span<const HomeEntry> HomeEntries() {
  static const HomeEntry entries[res::kHomeEntryCount] = {
      {3200, 500, &units::OpenUnitScreen},
      {3201, 501, currency::CurrencyConversionScreen()},
      {3202, 502, &OpenReferencesList},
      {3203, 503, &OpenCalculationsList},
      {3204, 504, calc::CalculationScreens()[calc::kTipCalculator]},
      {3205, 505, calc::CalculationScreens()[calc::kPackageComparison]},
      {3206, 506, &OpenOptionsScreen},
      {3207, 507, &OpenAboutScreen},
  };
  return entries;
}

}  // namespace mx
