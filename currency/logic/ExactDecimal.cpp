#include "currency/logic/ExactDecimal.h"

#include <algorithm>
#include <cstdint>

namespace mx::currency {
namespace {

constexpr int kMostExponent = 100000;
constexpr std::size_t kMostSmallDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void DropLeadingZeros(std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() : first);
}

std::uint32_t SmallValue(const std::string& digits) {
  std::uint32_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

// The schoolbook steps on digit strings: enough for one amount times and divided by a rate.
std::string Times(const std::string& digits, std::uint32_t factor) {
  std::string product(digits.size() + 10, '0');
  std::uint64_t carry = 0;
  std::size_t at = product.size();
  for (std::size_t i = digits.size(); i-- > 0;) {
    const std::uint64_t step = static_cast<std::uint64_t>(digits[i] - '0') * factor + carry;
    product[--at] = static_cast<char>('0' + step % 10);
    carry = step / 10;
  }
  while (carry) {
    product[--at] = static_cast<char>('0' + carry % 10);
    carry /= 10;
  }
  DropLeadingZeros(product);
  return product;
}

// The quotient's digits, and the remainder.
std::string DividedBy(const std::string& digits, std::uint32_t divisor, std::uint64_t& remainder) {
  std::string quotient;
  quotient.reserve(digits.size());
  remainder = 0;
  for (const char c : digits) {
    remainder = remainder * 10 + static_cast<std::uint64_t>(c - '0');
    quotient += static_cast<char>('0' + remainder / divisor);
    remainder %= divisor;
  }
  DropLeadingZeros(quotient);
  return quotient;
}

std::string PlusOne(std::string digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) return "1" + digits;
  ++digits[i - 1];
  return digits;
}

}  // namespace

std::optional<ExactDecimal> ReadExactDecimal(std::string_view text) {
  ExactDecimal number;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.negative = text[at++] == '-';
  bool anyDigit = false;
  for (; at < text.size() && IsDigit(text[at]); ++at, anyDigit = true) number.digits += text[at];
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at, anyDigit = true) {
      number.digits += text[at];
      --number.exponent;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size()) return std::nullopt;
    int exponent = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      exponent = exponent * 10 + (text[at] - '0');
      if (exponent > kMostExponent) return std::nullopt;
    }
    number.exponent += negative ? -exponent : exponent;
  }
  if (at != text.size()) return std::nullopt;
  DropLeadingZeros(number.digits);
  return number;
}

std::string CentsText(const ExactDecimal& amount, const ExactDecimal& times, const ExactDecimal& by) {
  if (times.digits.size() > kMostSmallDigits || by.digits.size() > kMostSmallDigits || by.digits.empty()) return {};
  const std::uint32_t divisor = SmallValue(by.digits);
  // cents = amount.digits × times.digits × 10^shift ÷ by.digits
  const long shift = static_cast<long>(amount.exponent) + times.exponent - by.exponent + 2;
  std::string product = Times(amount.digits, SmallValue(times.digits));
  std::uint64_t remainder = 0;
  std::string cents;
  bool roundUp = false;
  if (shift >= 0) {
    if (!product.empty()) product.append(static_cast<std::size_t>(shift), '0');
    cents = DividedBy(product, divisor, remainder);
    roundUp = 2 * remainder >= divisor;
  } else {
    // A further division by 10^-shift drops digits; with at least one dropped, the first of them
    // decides (the remainder before it only adds less than one unit of the last).
    const std::string whole = DividedBy(product, divisor, remainder);
    const std::size_t dropped = static_cast<std::size_t>(-shift);
    if (dropped <= whole.size()) {
      cents = whole.substr(0, whole.size() - dropped);
      roundUp = whole[whole.size() - dropped] >= '5';
    }
  }
  if (roundUp) cents = PlusOne(cents);
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
  const bool negative = amount.negative != (times.negative != by.negative) && cents.find_first_not_of('0') != std::string::npos;
  return (negative ? "-" : "") + cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
}

std::string ScientificText(std::string_view fixed, int significant) {
  const bool negative = !fixed.empty() && fixed.front() == '-';
  if (negative) fixed.remove_prefix(1);
  const std::size_t point = std::min(fixed.find('.'), fixed.size());
  std::string digits;
  for (const char c : fixed) {
    if (IsDigit(c)) digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  int exponent = static_cast<int>(point) - 1 - static_cast<int>(first);
  digits.erase(0, first);
  const std::size_t keep = static_cast<std::size_t>(std::max(significant, 1));
  if (digits.size() > keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) digits = PlusOne(digits);
    if (digits.size() > keep) {  // 9.99 became 10.0
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1) text += "." + digits.substr(1);
  const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
  text += exponent < 0 ? "E-" : "E+";
  text += power.size() < 2 ? "0" + power : power;
  return text;
}

}  // namespace mx::currency
