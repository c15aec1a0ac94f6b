#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The fixed-format result texts the calculators write themselves, in the C conventions ("." as
// the point, no grouping) whatever the user's locale.
namespace mx::calc {

// An ASCII text widened to the fields' UTF-16.
std::u16string Widened(std::string_view text);

// "%.*f" of value.
std::u16string FixedText(double value, int precision);

// "%d" (and the 64-bit "%I64d") of value; "%02d" with a width of 2.
std::u16string IntegerText(std::int64_t value, int width = 0);

// The digits a DeciSize setting shows: below 1, "%.14f" with the trailing zeros removed (the
// point stays: 8 shows "8."), otherwise 2 × deciSize digits.
std::string DeciSizeText(double value, int deciSize);

}  // namespace mx::calc
