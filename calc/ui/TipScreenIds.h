#pragma once

// The tip calculator's dialog 124, its controls and its message.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct TipScreenIds : CalculatorIds {
  static constexpr int kDialog = 124;

  static constexpr int kBeforeTaxField = 1092;  // used only with the tip taken before tax
  static constexpr int kAfterTaxField = 1089;
  static constexpr int kPercentCombo = 1090;    // a drop-down with a field: any whole number
  static constexpr int kPeopleCombo = 1091;     // likewise
  static constexpr int kBeforeTaxCheck = 1125;  // "Calculate tip before tax", the TipBeforeTax setting

  static constexpr int kStringTipMessage = 29;
};

}  // namespace mx::calc
