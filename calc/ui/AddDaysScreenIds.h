#pragma once

// The add/subtract days calculator's dialog 135 and its controls.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct AddDaysScreenIds : CalculatorIds {
  static constexpr int kDialog = 135;

  static constexpr int kFromPicker = 102;
  static constexpr int kAddRadio = 1001;
  static constexpr int kSubtractRadio = 1002;
  static constexpr int kExcludeWeekendsBox = 1122;
  static constexpr int kYearsField = 1116;
  static constexpr int kYearsUpDown = 1117;
  static constexpr int kMonthsField = 1118;
  static constexpr int kMonthsUpDown = 1119;
  static constexpr int kDaysField = 1120;
  static constexpr int kDaysUpDown = 1121;
  static constexpr int kDateLabel = 1055;

  // The arrows' range; larger counts can be typed.
  static constexpr int kLargestStep = 999;
};

}  // namespace mx::calc
