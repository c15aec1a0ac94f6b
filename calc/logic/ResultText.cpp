#include "calc/logic/ResultText.h"

#include <charconv>

#include "platform/core/CNumber.h"

namespace mx::calc {

namespace {

constexpr int kUnlimitedDigits = 14;

}  // namespace

std::u16string Widened(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string FixedText(double value, int precision) { return Widened(platform::FormatFixed(value, precision)); }

std::u16string IntegerText(std::int64_t value, int width) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  std::u16string text = Widened(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  const bool negative = value < 0;
  if (static_cast<int>(text.size()) < width) text.insert(negative ? 1 : 0, static_cast<std::size_t>(width) - text.size(), u'0');
  return text;
}

std::string DeciSizeText(double value, int deciSize) {
  if (deciSize >= 1) return platform::FormatFixed(value, 2 * deciSize);
  std::string text = platform::FormatFixed(value, kUnlimitedDigits);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace mx::calc
