#pragma once

// The body mass index calculator's dialog 123, its controls and its strings.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct BmiScreenIds : CalculatorIds {
  static constexpr int kDialog = 123;

  static constexpr int kBodyUnitCombo = kUnitCombo;  // "Metric", "Imperial"
  static constexpr int kWeightField = 1090;
  static constexpr int kWeightUnitLabel = 1091;
  static constexpr int kHeightField = 1061;
  static constexpr int kHeightUnitLabel = 1093;
  static constexpr int kIndexLabel = 1094;
  static constexpr int kWhoClassLabel = 1095;
  static constexpr int kAsianClassLabel = 1096;

  static constexpr int kStringFirstBodyUnit = 372;  // "Metric", "Imperial"
  static constexpr int kStringFirstClass = 380;     // 380 to 387, in the order of BmiClass
};

}  // namespace mx::calc
