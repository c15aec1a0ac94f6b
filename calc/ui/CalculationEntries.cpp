#include "calc/ui/CalculationEntries.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AntennaScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/BmiScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"
#include "calc/ui/HumidexScreen.h"
#include "calc/ui/NumberBaseScreen.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"
#include "calc/ui/TipScreen.h"
#include "calc/ui/TransferTimeScreen.h"
#include "calc/ui/WindchillScreen.h"
#include "currency/ui/CurrencyScreens.h"

namespace mx::calc {
namespace {

// The Calculations list's row icon (res/icons/svg/503/).
constexpr int kIconCalculationRow = 503;

}  // namespace

std::span<const EntryRow> CalculationEntries() {
  static const EntryRow entries[] = {
      {u"Add/Subtract days", kIconCalculationRow, &OpenScreen<AddDaysScreen>},
      {u"Amateur vertical antenna", kIconCalculationRow, &OpenScreen<AntennaScreen>},
      {u"Area/Volume", kIconCalculationRow, &OpenScreen<AreaVolumeScreen>},
      {u"Body mass index", kIconCalculationRow, &OpenScreen<BmiScreen>},
      {u"Circle related", kIconCalculationRow, &OpenScreen<CircleScreen>},
      {u"Days between dates", kIconCalculationRow, &OpenScreen<DaysBetweenScreen>},
      {u"Decimal/Sexagesimal", kIconCalculationRow, &OpenScreen<SexagesimalScreen>},
      {u"Electrical units", kIconCalculationRow, &OpenScreen<ElectricalScreen>},
      {u"Euro fixed rate conversion", kIconCalculationRow, currency::EuroConversionScreen()},
      {u"File transfer time", kIconCalculationRow, &OpenScreen<TransferTimeScreen>},
      {u"Humidex", kIconCalculationRow, &OpenScreen<HumidexScreen>},
      {u"Number base conversion", kIconCalculationRow, &OpenScreen<NumberBaseScreen>},
      {u"Package comparison", kIconCalculationRow, &OpenScreen<PackageScreen>},
      {u"Tip calculator", kIconCalculationRow, &OpenScreen<TipScreen>},
      {u"Windchill", kIconCalculationRow, &OpenScreen<WindchillScreen>},
  };
  return entries;
}

}  // namespace mx::calc
