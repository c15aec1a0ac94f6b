#include "calc/ui/CalculationLauncher.h"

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

#include <array>

namespace mx::calc {

// By index: circle, electrical units, area/volume, days between dates, add/subtract days,
// windchill, humidex, body mass index, tip, file transfer time, vertical antenna, number
// bases, decimal/sexagesimal, package comparison, euro fixed rates.
std::span<const ScreenOpener> CalculationScreens() {
  static const std::array<ScreenOpener, 15> screens = {
      &OpenScreen<CircleScreen>,
      &OpenScreen<ElectricalScreen>,
      &OpenScreen<AreaVolumeScreen>,
      &OpenScreen<DaysBetweenScreen>,
      &OpenScreen<AddDaysScreen>,
      &OpenScreen<WindchillScreen>,
      &OpenScreen<HumidexScreen>,
      &OpenScreen<BmiScreen>,
      &OpenScreen<TipScreen>,
      &OpenScreen<TransferTimeScreen>,
      &OpenScreen<AntennaScreen>,
      &OpenScreen<NumberBaseScreen>,
      &OpenScreen<SexagesimalScreen>,
      &OpenScreen<PackageScreen>,
      currency::EuroConversionScreen(),
  };
  return screens;
}

bool LaunchCalculation(int index) { return OpenScreenAt(CalculationScreens(), index); }

}  // namespace mx::calc
