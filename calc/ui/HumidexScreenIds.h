#pragma once

// The humidex calculator's dialog 136 and its fields.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct HumidexScreenIds : CalculatorIds {
  static constexpr int kDialog = 136;

  static constexpr int kTemperatureField = 1077;
  static constexpr int kTemperatureUnitCombo = kUnitCombo;  // "°C", "°F"
  static constexpr int kHumidityField = 1123;
  static constexpr int kHumidexLabel = kResultField;        // a label here, not a field
};

}  // namespace mx::calc
