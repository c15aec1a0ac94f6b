#pragma once

// The ids every calculator screen shares: the controls several dialogs have by the same id, the
// "Calculate" key of menu bar 121, the "Clear All" command and the refusal strings. Each
// screen's ids struct derives from this one.

#include "screenparts/SharedIds.h"

namespace mx::calc {

struct CalculatorIds {
  static constexpr int kFormulaCombo = 1058;  // "Calculate:", a drop-down list of formulas
  static constexpr int kResultField = 1059;   // "Result:"
  static constexpr int kUnitCombo = 1019;     // a unit or mode choice
  static constexpr int kLinkLabel = 1124;     // a label some screens turn into a link

  static constexpr int kMenuBarCalculate = 121;
  static constexpr int kCommandCalculate = 40082;
  static constexpr int kCommandClearAll = 1049;

  static constexpr int kStringInvalidValue = res::kStringInvalidValue;  // "Invalid value."
  static constexpr int kStringNumberTooLarge = 20;                       // "The number is too large."

  // What most entry fields take and are read to.
  static constexpr int kFieldLimit = 31;
};

}  // namespace mx::calc
