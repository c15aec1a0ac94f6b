#pragma once

#include "calc/logic/Outcome.h"

// Ohm's law and the power law over watts, volts, ohms and amperes: the electrical calculator's
// twelve formulas, each computing one quantity from two others.
namespace mx::calc {

enum class ElectricalQuantity { Watts, Volts, Ohms, Amperes };

// The formula combo's rows, in order: the computed quantity from the two inputs.
enum class ElectricalFormula {
  VoltsFromWattsOhms,
  VoltsFromWattsAmperes,
  VoltsFromAmperesOhms,
  OhmsFromVoltsAmperes,
  OhmsFromVoltsWatts,
  OhmsFromWattsAmperes,
  AmperesFromVoltsOhms,
  AmperesFromWattsVolts,
  AmperesFromWattsOhms,
  WattsFromVoltsAmperes,
  WattsFromAmperesOhms,
  WattsFromVoltsOhms,
};
inline constexpr int kElectricalFormulaCount = 12;

struct ElectricalInput {
  double watts = 0;    // W
  double volts = 0;    // V
  double ohms = 0;     // R
  double amperes = 0;  // I
};

// The fields of a formula: its two inputs stay editable, the two others (the output among them)
// become read-only and are emptied.
struct ElectricalFields {
  ElectricalQuantity inputs[2];
  ElectricalQuantity output;
};
const ElectricalFields& ElectricalFieldsFor(ElectricalFormula formula);

struct ElectricalResult {
  ElectricalQuantity output;  // the field that shows the value
  double value;
};

// The formula's value in the order written (x² as pow(x, 2)). A formula first refuses the input
// its condition names, compared exactly with 0 (-0 counts as 0, a tiny nonzero divisor passes):
// volts from W and R refuse W < 0 or R < 0; volts from W and I refuse I <= 0, while ohms from V
// and I, ohms from W and I and amperes from V and R refuse only a zero divisor and take negative
// values; amperes from W and R refuse R <= 0 or W < 0; the other divisions refuse a zero
// divisor; V × I, I × R and I² × R refuse nothing. Infinite inputs go through the formula
// (an infinite or undefined value).
Outcome<ElectricalResult, ElectricalQuantity> CalculateElectrical(ElectricalFormula formula,
                                                                  const ElectricalInput& input);

}  // namespace mx::calc
