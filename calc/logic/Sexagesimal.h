#pragma once

#include <string>

#include "calc/logic/Outcome.h"

// Angles (or any quantity) between a decimal number and degrees, minutes and seconds.
namespace mx::calc {

enum class SexagesimalField { Decimal, Degrees, Minutes, Seconds };

struct SexagesimalTexts {
  std::u16string degrees;  // "%d"
  std::u16string minutes;  // "%d"
  std::u16string seconds;  // DeciSizeText, never grouped
};

// x split into whole degrees, whole minutes of the fraction × 60 and seconds of the fraction's
// fraction × 60, each with the sign of x (-10.5 gives -10, -30 and "-0."). Seconds that show as
// 60 at the precision carry into the minutes and degrees (30.2 gives 30, 12 and "0.0000" at four
// places). An x that is not finite or of 2^31 or more in magnitude, or whose degrees reach 2^31
// after that carry, refuses the Decimal field.
Outcome<SexagesimalTexts, SexagesimalField> DecimalToSexagesimal(double x, int deciSize);

struct SexagesimalInput {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
};

// "%f" of ((seconds ÷ 60) + minutes) ÷ 60 + degrees, the parts added as typed (-10 degrees and 30
// minutes give "-9.500000"). Seconds, then minutes, of 60 or more in magnitude (or not finite)
// refuse their field with "The number is too large."; degrees that are not finite or of 2^31 or
// more in magnitude refuse the Degrees field.
Outcome<std::u16string, SexagesimalField> SexagesimalToDecimal(const SexagesimalInput& input);

}  // namespace mx::calc
