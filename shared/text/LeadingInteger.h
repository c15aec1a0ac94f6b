#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mx {

// The leading decimal integer of a text in the C conventions: leading white space and one sign
// allowed, reading stops at the first other character, 0 when there is no digit. A number
// beyond the 32-bit range reads as the nearest end of the range.
std::int32_t LeadingDecimalInteger(std::u16string_view text);

// A number as the C library's "%d" writes it.
std::u16string DecimalText(std::int32_t number);

}  // namespace mx
