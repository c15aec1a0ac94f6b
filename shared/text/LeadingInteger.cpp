#include "shared/text/LeadingInteger.h"

#include "shared/text/TextLines.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace mx {

std::int32_t LeadingDecimalInteger(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    if (magnitude < kLimit) magnitude = magnitude * 10 + (text[i] - u'0');
  }
  if (negative) return static_cast<std::int32_t>(-std::min(magnitude, kLimit));
  return static_cast<std::int32_t>(std::min(magnitude, kLimit - 1));
}

std::u16string DecimalText(std::int32_t number) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::u16string(static_cast<char*>(digits), end);
}

}  // namespace mx
