#include "calc/logic/WholeNumber.h"

#include <limits>

namespace mx::calc {

namespace {

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

struct SignedDigits {
  std::int64_t value = 0;  // held within one more than the 32-bit magnitudes
  bool digits = false;
  bool overflow = false;
  std::size_t end = 0;
};

// White space, an optional sign and the decimal digits after it.
SignedDigits ReadSignedDigits(std::u16string_view text) {
  constexpr std::int64_t kBeyond = std::int64_t{1} << 31;
  SignedDigits read;
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    read.digits = true;
    read.value = read.value * 10 + (text[i] - u'0');
    if (read.value > kBeyond) {
      read.overflow = true;
      read.value = kBeyond;
    }
  }
  if (negative) read.value = -read.value;
  if (read.value > std::numeric_limits<std::int32_t>::max() || read.value < std::numeric_limits<std::int32_t>::min()) {
    read.overflow = true;
  }
  read.end = i;
  return read;
}

}  // namespace

std::int32_t ReadWholeNumber(std::u16string_view text) {
  const SignedDigits read = ReadSignedDigits(text);
  if (!read.digits) return 0;
  if (read.overflow) {
    return read.value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(read.value);
}

std::optional<std::int32_t> ReadDayCount(std::u16string_view text) {
  const SignedDigits read = ReadSignedDigits(text);
  std::size_t i = read.end;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  if (!read.digits || i != text.size()) return 0;
  if (read.overflow) return std::nullopt;
  return static_cast<std::int32_t>(read.value);
}

}  // namespace mx::calc
