#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Number text in the C library's conventions ("." as the point, no grouping), independent of the
// process locale: Qt sets the C library's locale from the user's environment at start-up, after
// which snprintf and strtod would write and read a decimal comma for a German user.
namespace mx::platform {

// The text of "%.*f": fixed notation, `precision` digits after the point (none and no point for
// 0; a negative precision counts as 6, as in C), every integer digit, "-" for negatives, and the
// exact value rounded correctly (a tie goes to the even digit, as the C library does).
// Infinities and NaN give "inf", "-inf", "nan" and "-nan".
std::string FormatFixed(double value, int precision);

// Writes FormatFixed's text to out, which must hold FixedLengthBound(value, precision) chars;
// returns the end of the text.
char* FormatFixed(char* out, double value, int precision);
std::size_t FixedLengthBound(double value, int precision);

struct LeadingNumber {
  double value = 0;
  std::size_t length = 0;  // chars read, white space included; 0 when there is no number
};

// The longest leading decimal number of text, as strtod reads it in the "C" locale but decimal
// only: optional white space, optional sign, digits with an optional "." and fraction (at least
// one digit in all), an optional exponent ("e" or "E", optional sign, digits). No number gives 0.
// Hexadecimal, "inf" and "nan" are not numbers here ("0x10" reads 0 and stops at the "x").
// Beyond the double range the value is an infinity of its sign; below it, a zero of its sign.
LeadingNumber ReadLeadingNumber(std::string_view text);

}  // namespace mx::platform
