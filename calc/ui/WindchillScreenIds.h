#pragma once

// The windchill calculator's dialog 115 and its fields.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct WindchillScreenIds : CalculatorIds {
  static constexpr int kDialog = 115;

  static constexpr int kTemperatureField = 1077;
  static constexpr int kTemperatureUnitCombo = kUnitCombo;  // "°C", "°F"
  static constexpr int kWindSpeedField = 1078;
  static constexpr int kWindUnitCombo = 1020;               // "km/h", "mph", "knot"
};

}  // namespace mx::calc
