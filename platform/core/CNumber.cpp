#include "platform/core/CNumber.h"

#include <charconv>
#include <cmath>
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
