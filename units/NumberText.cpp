#include "units/NumberText.h"

#include <cmath>
#include <string_view>

#include "app/settings/SettingsStore.h"
#include "platform/core/CNumber.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace mx::units {

namespace {

constexpr std::size_t kMostAnsiBytes = 63;     // the field's buffer holds 64 with the terminator
constexpr int kUnlimitedDigits = 14;           // "%.14f", trailing zeros removed
constexpr int kUnlimitedGroupedDigits = 8;     // the grouped form of an unlimited result

// The C text of "%.*f", widened: it is ASCII only.
std::u16string FixedText(double value, int precision, bool trimZeros) {
  char small[400];  // every double at the precisions results use
  std::string large;
  char* begin = small;
  const std::size_t bound = platform::FixedLengthBound(value, precision);
  if (bound > sizeof small) {
    large.resize(bound);
    begin = large.data();
  }
  char* end = platform::FormatFixed(begin, value, precision);
  if (trimZeros) {
    while (end > begin && end[-1] == '0') --end;
  }
  return std::u16string(begin, end);
}

}  // namespace

double ParseNumber(std::u16string_view text) {
  std::string ansi = platform::Utf16ToAnsi(text);
  if (ansi.size() > kMostAnsiBytes) ansi.resize(kMostAnsiBytes);
  return platform::ReadLeadingNumber(ansi).value;
}

std::u16string FormatResult(double value, int deciSize, bool groupDigits,
                            const platform::LocaleNumberValues& locale) {
  if (std::isnan(value)) return u"Undefined";
  if (std::isinf(value)) return value > 0 ? u"Infinity" : u"-Infinity";

  const bool unlimited = deciSize < 1;
  std::u16string text = unlimited ? FixedText(value, kUnlimitedDigits, true)
                                        : FixedText(value, 2 * deciSize, false);
  if (!groupDigits) return text;

  const platform::NumberFormatSpec format =
      platform::ExplicitNumberFormat(locale, unlimited ? kUnlimitedGroupedDigits : 2 * deciSize);
  double integerPart = 0;
  if (unlimited && std::modf(value, &integerPart) > 0) {
    // A positive value with a fraction keeps every digit of its C text: its integer digits are
    // grouped on their own (so no rounding of the fraction can carry into them) and joined to its
    // fraction with the locale's decimal separator.
    const std::size_t point = text.find(u'.');
    auto grouped = platform::FormatNumber(std::u16string_view(text).substr(0, point + 1), format);
    if (!grouped) return text;
    std::u16string result = std::move(*grouped);
    result.resize(result.size() - format.decimalSeparator.size() - kUnlimitedGroupedDigits);
    result += format.decimalSeparator;
    result.append(text, point + 1);
    return result;
  }
  auto grouped = platform::FormatNumber(text, format);
  return grouped ? std::move(*grouped) : text;
}

std::u16string FormatResult(double value) {
  const SettingsStore& settings = Settings();
  static const platform::LocaleNumberValues kUnused;
  if (!settings.GroupDigits) return FormatResult(value, settings.DeciSize, false, kUnused);
  platform::LocaleInfo* locale = platform::Core().locale;
  return FormatResult(value, settings.DeciSize, true,
                      locale ? locale->UserNumberValues() : platform::LocaleNumberValues());
}

}  // namespace mx::units
