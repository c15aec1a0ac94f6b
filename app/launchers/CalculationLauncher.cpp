#include "app/launchers/CalculationLauncher.h"

#include "res/ResourceIds.h"

namespace mx {
namespace {

// By index: circle, electrical units, area/volume, days between dates, add/subtract days,
// windchill, humidex, body mass index, tip, file transfer time, vertical antenna, number
// bases, decimal/sexagesimal, package comparison, euro fixed rates.
constexpr ScreenOpener kCalculationScreens[res::kCalculationCount] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

std::span<const ScreenOpener> CalculationScreens() { return kCalculationScreens; }

bool LaunchCalculation(int index) { return OpenScreenAt(kCalculationScreens, index); }

}  // namespace mx
