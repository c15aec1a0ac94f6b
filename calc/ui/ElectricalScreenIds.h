#pragma once

// The electrical units calculator's dialog 112, its fields and its strings.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct ElectricalScreenIds : CalculatorIds {
  static constexpr int kDialog = 112;

  static constexpr int kWattField = 1063;
  static constexpr int kVoltageField = 1064;
  static constexpr int kOhmField = 1065;
  static constexpr int kAmpereField = 1066;

  static constexpr int kStringFirstFormula = 250;  // 250 to 261, the formula combo's rows
};

}  // namespace mx::calc
