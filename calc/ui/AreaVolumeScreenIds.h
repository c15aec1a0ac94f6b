#pragma once

// The area/volume calculator's dialog 113, its fields and its strings.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct AreaVolumeScreenIds : CalculatorIds {
  static constexpr int kDialog = 113;

  static constexpr int kBaseField = 1068;
  static constexpr int kWidthField = 1069;
  static constexpr int kHeightField = 1061;

  static constexpr int kStringFirstFormula = 300;  // 300 to 305, the formula combo's rows
};

}  // namespace mx::calc
