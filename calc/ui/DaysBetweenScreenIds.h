#pragma once

// The days-between-dates calculator's dialog 110 and its controls.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct DaysBetweenScreenIds : CalculatorIds {
  static constexpr int kDialog = 110;

  static constexpr int kFromPicker = 102;
  static constexpr int kToPicker = 104;
  static constexpr int kDaysField = 1055;
};

}  // namespace mx::calc
