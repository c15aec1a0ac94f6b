#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The whole-number readings of the calculators' fields (decimal numbers are read with
// ParseNumber).
namespace mx::calc {

// The C library's whole-number conversion of a field, as the handheld's 32-bit strtol does it:
// leading white space, an optional sign and decimal digits; anything after the digits is
// ignored and a text without digits reads 0. A number beyond 32 bits saturates to
// 2147483647 or -2147483648.
std::int32_t ReadWholeNumber(std::u16string_view text);

// A day count of the add/subtract days screen, as the platform reads a dialog field as a signed
// integer: white space, an optional sign, decimal digits and white space. An empty text, or one
// that is not such a number, reads 0; a number beyond 32 bits gives nothing (the screen refuses
// it).
std::optional<std::int32_t> ReadDayCount(std::u16string_view text);

}  // namespace mx::calc
