#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The fixed-format result texts the calculators write themselves, in the C conventions ("." as
// the point, no grouping) whatever the user's locale.
namespace mx::calc {

// An ASCII text widened to the fields' UTF-16.
std::u16string Widened(std::string_view text);

// "%.*f" of value: a zero keeps its sign ("-0.00"), a negative value its minus, and the callers
// refuse what is not finite before ("inf" and "nan" are no result to show).
std::u16string FixedText(double value, int precision);

// "%d" (and the 64-bit "%I64d") of value, the minus counted in the width; "%02d" with a width of
// 2 writes 5 as "05" and 123 as "123".
std::u16string IntegerText(std::int64_t value, int width = 0);

// The digits a DeciSize setting shows: below 1, "%.14f" with the trailing zeros removed (the
// point stays: 8 shows "8.", -0 "-0."), otherwise 2 × deciSize digits. For finite values.
std::string DeciSizeText(double value, int deciSize);

}  // namespace mx::calc
