#pragma once

// The decimal/sexagesimal screen's dialog 130, its controls, its menu bar and its command.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct SexagesimalScreenIds : CalculatorIds {
  static constexpr int kDialog = 130;

  static constexpr int kDecimalRadio = 1109;      // "Decimal": from the decimal field
  static constexpr int kSexagesimalRadio = 1110;  // "Degreee/Minute/Second": from the three fields
  static constexpr int kDecimalField = 1107;
  static constexpr int kDegreesField = 1101;
  static constexpr int kMinutesField = 1102;
  static constexpr int kSecondsField = 1103;

  static constexpr int kMenuBar = 111;  // "Convert" and "Clear All"
  static constexpr int kCommandConvert = 101;
};

}  // namespace mx::calc
