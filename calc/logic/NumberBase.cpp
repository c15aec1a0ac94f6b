#include "calc/logic/NumberBase.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "calc/logic/ResultText.h"
#include "platform/core/NumberFormat.h"

namespace mx::calc {

namespace {

constexpr std::uint64_t kMostNegativeMagnitude = std::uint64_t{1} << 63;

// The 4-bit pattern of each hexadecimal digit.
constexpr std::u16string_view kBinaryDigits[] = {
    u"0000", u"0001", u"0010", u"0011", u"0100", u"0101", u"0110", u"0111",
    u"1000", u"1001", u"1010", u"1011", u"1100", u"1101", u"1110", u"1111",
};

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The digit's value in the base, or -1.
int DigitValue(char16_t c, int base) {
  int value = -1;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  return value < base ? value : -1;
}

// A space before each group of `size` digits from the right.
std::u16string Grouped(const std::u16string& digits, std::size_t size) {
  std::u16string text;
  text.reserve(digits.size() + digits.size() / size);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % size == 0) text += u' ';
    text += digits[i];
  }
  return text;
}

std::u16string DigitsInBase(std::uint64_t value, int base) {
  char digits[64];
  char* end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
  std::u16string text = Widened(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

}  // namespace

std::optional<std::uint64_t> ReadInBase(NumberBase numberBase, std::u16string_view text,
                                        std::u16string_view thousandSeparator) {
  const int base = static_cast<int>(numberBase);
  const std::u16string_view separator = numberBase == NumberBase::Decimal ? thousandSeparator : u" ";
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (numberBase == NumberBase::Hexadecimal && i + 2 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
      DigitValue(text[i + 2], base) >= 0) {
    i += 2;
  }

  std::uint64_t magnitude = 0;
  bool anyDigit = false;
  while (i < n) {
    int digit = DigitValue(text[i], base);
    if (digit < 0 && anyDigit && !separator.empty() && text.substr(i).starts_with(separator) &&
        i + separator.size() < n && DigitValue(text[i + separator.size()], base) >= 0) {
      i += separator.size();
      digit = DigitValue(text[i], base);
    }
    if (digit < 0) break;
    anyDigit = true;
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) {
      return std::nullopt;
    }
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    ++i;
  }
  if (!negative) return magnitude;
  if (numberBase == NumberBase::Decimal && magnitude > kMostNegativeMagnitude) return std::nullopt;
  return std::uint64_t{0} - magnitude;
}

NumberBaseTexts NumberBaseTextsOf(std::uint64_t value, bool groupDigits, const platform::LocaleNumberValues& locale) {
  constexpr int kBinaryGroup = 4;
  constexpr int kOctalGroup = 3;
  NumberBaseTexts texts{DigitsInBase(value, 10), DigitsInBase(value, 16), DigitsInBase(value, 8), {}};
  for (char16_t digit : texts.hexadecimal) texts.binary.append(kBinaryDigits[DigitValue(digit, 16)]);
  if (!groupDigits) return texts;

  const std::string decimal(texts.decimal.begin(), texts.decimal.end());
  if (auto grouped = platform::FormatNumberExplicitly(decimal, locale, 0)) {
    texts.decimal = std::move(*grouped);
  }
  texts.hexadecimal = Grouped(texts.hexadecimal, kBinaryGroup);
  texts.octal = Grouped(texts.octal, kOctalGroup);
  texts.binary = Grouped(texts.binary, kBinaryGroup);
  return texts;
}

int NumberBaseFieldLimit(NumberBase base, bool groupDigits, const platform::LocaleNumberValues& locale) {
  struct Limit {
    NumberBase base;
    int digits;
    std::u16string NumberBaseTexts::*text;
  };
  static constexpr Limit kLimits[] = {
      {NumberBase::Decimal, 20, &NumberBaseTexts::decimal},
      {NumberBase::Hexadecimal, 16, &NumberBaseTexts::hexadecimal},
      {NumberBase::Octal, 22, &NumberBaseTexts::octal},
      {NumberBase::Binary, 64, &NumberBaseTexts::binary},
  };
  for (const Limit& limit : kLimits) {
    if (limit.base != base) continue;
    if (!groupDigits) return limit.digits;
    const NumberBaseTexts longest = NumberBaseTextsOf(std::numeric_limits<std::uint64_t>::max(), true, locale);
    return std::max(limit.digits, static_cast<int>((longest.*limit.text).size()));
  }
  return 0;
}

Outcome<NumberBaseTexts, NumberBase> ConvertNumberBase(NumberBase source, std::u16string_view text, bool groupDigits,
                                                       const platform::LocaleNumberValues& locale) {
  const std::optional<std::uint64_t> value = ReadInBase(source, text, locale.thousandSeparator);
  if (!value) return Refuse(source, RefusalText::NumberTooLarge);
  return NumberBaseTextsOf(*value, groupDigits, locale);
}

}  // namespace mx::calc
