#pragma once

// The amateur vertical antenna calculator's dialog 134 and its controls.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct AntennaScreenIds : CalculatorIds {
  static constexpr int kDialog = 134;

  static constexpr int kFrequencyField = 1114;  // MHz
  static constexpr int kFractionCombo = kUnitCombo;  // the fraction of the wavelength
  static constexpr int kLengthLabel = 1055;     // feet and inches, then metres

  static constexpr int kStringFull = 15;  // the last fraction's row, "Full"
};

}  // namespace mx::calc
