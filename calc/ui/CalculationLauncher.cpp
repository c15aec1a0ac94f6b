#include "calc/ui/CalculationLauncher.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"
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
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      currency::EuroConversionScreen(),
  };
  return screens;
}

bool LaunchCalculation(int index) { return OpenScreenAt(CalculationScreens(), index); }

}  // namespace mx::calc
