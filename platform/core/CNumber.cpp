#include "platform/core/CNumber.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mx::platform {

namespace {

// A double has at most 309 integer digits; with the sign and the point this bounds every text.
constexpr std::size_t kMostFixedCharsBeforeFraction = 1 + 309 + 1;

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int EffectivePrecision(int precision) { return precision < 0 ? 6 : precision; }

constexpr std::uint64_t kPowersOfTen[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the low `count` decimal digits of value, zeros in front, two at a time.
void WriteDigits(char* out, std::uint64_t value, int count) {
  char* end = out + count;
  while (end - out >= 2) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (end > out) *--end = static_cast<char>('0' + value % 10);
}

// The exact text by integer arithmetic for the values results are made of (below 2^64, up to 19
// digits): the value is m × 2^e, so its fraction times 10^precision is an exact 128-bit product
// shifted right, rounded half to even on the bits shifted out. Nothing for any other value.
char* FormatFixedExactly(char* out, double value, int precision) {
  if (precision >= static_cast<int>(std::size(kPowersOfTen))) return nullptr;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (biasedExponent == 0x7FF) return nullptr;
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biasedExponent != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biasedExponent - 1075;
  }
  if (exponent > 11) return nullptr;

  const std::uint64_t scale = kPowersOfTen[precision];
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;  // the fraction times 10^precision, rounded
  if (exponent >= 0) {
    integer = mantissa << exponent;
  } else {
    const int shift = -exponent;
    std::uint64_t fractionBits = mantissa;
    if (shift < 64) {
      integer = mantissa >> shift;
      fractionBits = mantissa & ((std::uint64_t{1} << shift) - 1);
    }
    // Beyond 127 bits the value is below 2^-75: less than half of the last place shown.
    if (shift < 128) {
      using Wide = unsigned __int128;
      const Wide product = static_cast<Wide>(fractionBits) * scale;
      Wide scaled = product >> shift;
      const Wide rest = product - (scaled << shift);
      const Wide half = static_cast<Wide>(1) << (shift - 1);
      const bool lastDigitOdd = precision == 0 ? (integer & 1) != 0 : (scaled & 1) != 0;
      if (rest > half || (rest == half && lastDigitOdd)) ++scaled;
      fraction = static_cast<std::uint64_t>(scaled);
      if (fraction == scale) {
        fraction = 0;
        ++integer;
      }
    }
  }

  if (bits >> 63) *out++ = '-';
  out = std::to_chars(out, out + 20, integer).ptr;
  if (precision > 0) {
    *out++ = '.';
    WriteDigits(out, fraction, precision);
    out += precision;
  }
  return out;
}

// Only for a number from_chars found out of range: its decimal exponent is then far above or far
// below zero, so a rough position of the first significant digit tells overflow from underflow.
bool Overflows(std::string_view mantissa, std::string_view exponentDigits, bool negativeExponent) {
  long long position = 0;  // decimal exponent of the first significant digit, plus one
  bool seenPoint = false, seenSignificant = false;
  for (char c : mantissa) {
    if (c == '.') {
      seenPoint = true;
    } else if (!seenSignificant && c == '0') {
      if (seenPoint) --position;
    } else {
      seenSignificant = true;
      if (!seenPoint) ++position;
    }
  }
  long long exponent = 0;
  for (char c : exponentDigits) {
    if (exponent < 1'000'000'000) exponent = exponent * 10 + (c - '0');
  }
  return position + (negativeExponent ? -exponent : exponent) > 0;
}

}  // namespace

std::size_t FixedLengthBound(double, int precision) {
  return kMostFixedCharsBeforeFraction + static_cast<std::size_t>(EffectivePrecision(precision));
}

char* FormatFixed(char* out, double value, int precision) {
  const int digits = EffectivePrecision(precision);
  if (char* end = FormatFixedExactly(out, value, digits)) return end;
  return std::to_chars(out, out + FixedLengthBound(value, precision), value, std::chars_format::fixed,
                       digits)
      .ptr;
}

std::string FormatFixed(double value, int precision) {
  std::string text(FixedLengthBound(value, precision), '\0');
  text.resize(static_cast<std::size_t>(FormatFixed(text.data(), value, precision) - text.data()));
  return text;
}

LeadingNumber ReadLeadingNumber(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  std::size_t digitCount = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digitCount;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digitCount;
  }
  if (digitCount == 0) return {};
  const std::size_t mantissaEnd = i;

  std::size_t end = mantissaEnd;
  std::size_t exponentDigitsStart = end;
  bool negativeExponent = false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      exponentDigitsStart = j;
      while (j < n && IsDigit(text[j])) ++j;
      end = j;
    }
  }

  double magnitude = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + mantissaStart, text.data() + end, magnitude,
                                         std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    const bool overflow = Overflows(text.substr(mantissaStart, mantissaEnd - mantissaStart),
                                    text.substr(exponentDigitsStart, end - exponentDigitsStart),
                                    negativeExponent);
    magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return {negative ? -magnitude : magnitude, end};
}

}  // namespace mx::platform
