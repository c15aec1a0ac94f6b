#pragma once

// The circle calculator's dialog 111, its fields and its strings.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct CircleScreenIds : CalculatorIds {
  static constexpr int kDialog = 111;

  static constexpr int kPiField = 1056;
  static constexpr int kRadiusField = 1057;
  static constexpr int kAngleField = 1060;
  static constexpr int kAngleUnitCombo = kUnitCombo;
  static constexpr int kHeightField = 1061;

  static constexpr int kStringFirstFormula = 200;    // 200 to 214, the formula combo's rows
  static constexpr int kStringFirstAngleUnit = 220;  // "Degree", "Radian"
};

}  // namespace mx::calc
