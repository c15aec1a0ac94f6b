#include "shared/numbers/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/CNumber.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"

namespace mx {

namespace {

constexpr std::size_t kMostAnsiBytes = 63;     // the field's buffer holds 64 with the terminator
constexpr int kUnlimitedDigits = 14;           // "%.14f", trailing zeros removed
constexpr int kUnlimitedGroupedDigits = 8;     // the grouped form of an unlimited result

// The C text of "%.*f", kept in place.
class FixedText {
 public:
  FixedText(double value, int precision, bool trimZeros) {
    char* begin = small_;
    const std::size_t bound = platform::FixedLengthBound(value, precision);
    if (bound > sizeof small_) {
      large_.resize(bound);
      begin = large_.data();
    }
    char* end = platform::FormatFixed(begin, value, precision);
    if (trimZeros) {
      // Eight zeros at a time first: a whole number has fourteen after its point.
      while (end - begin >= 8 && std::memcmp(end - 8, "00000000", 8) == 0) end -= 8;
      while (end > begin && end[-1] == '0') --end;
    }
    text_ = std::string_view(begin, static_cast<std::size_t>(end - begin));
  }
  FixedText(const FixedText&) = delete;
  FixedText& operator=(const FixedText&) = delete;

  std::string_view view() const { return text_; }
  std::u16string Widened() const { return std::u16string(text_.begin(), text_.end()); }

 private:
  char small_[400];  // every double at the precisions results use
  std::string large_;
  std::string_view text_;
};

// Whether a finite value is positive and not a whole number: below 2^52 its whole part is exact
// as a 64-bit integer, and from 2^52 on every double is whole.
bool HasPositiveFraction(double value) {
  return value > 0 && value < 0x1p52 && static_cast<double>(static_cast<std::int64_t>(value)) != value;
}

}  // namespace

namespace {

std::string AnsiField(std::u16string_view text) {
  std::string ansi = platform::Utf16ToAnsi(text);
  if (ansi.size() > kMostAnsiBytes) ansi.resize(kMostAnsiBytes);
  return ansi;
}

}  // namespace

double ParseNumber(std::u16string_view text) { return platform::ReadLeadingNumber(AnsiField(text)).value; }

std::string ParsedNumberText(std::u16string_view text) {
  std::string ansi = AnsiField(text);
  ansi.resize(platform::ReadLeadingNumber(ansi).length);
  const std::size_t first = ansi.find_first_not_of(" \t\n\v\f\r");
  return first == std::string::npos ? std::string() : ansi.substr(first);
}

std::u16string FormatResult(double value, int deciSize, bool groupDigits,
                            const platform::LocaleNumberValues& locale) {
  if (std::isnan(value)) return u"Undefined";
  if (std::isinf(value)) return value > 0 ? u"Infinity" : u"-Infinity";

  const bool unlimited = deciSize < 1;
  const FixedText fixed(value, unlimited ? kUnlimitedDigits : 2 * deciSize, unlimited);
  if (!groupDigits) return fixed.Widened();

  // With unlimited digits a positive value with a fraction keeps every digit of its C text: the
  // fraction is formatted to exactly its own digits, so no rounding can carry into the integer
  // digits, and the locale's decimal separator joins them. Others show the locale's eight digits.
  const std::string_view text = fixed.view();
  const bool everyDigit = unlimited && HasPositiveFraction(value);
  const int fractionDigits = everyDigit  ? static_cast<int>(text.size() - text.find('.') - 1)
                             : unlimited ? kUnlimitedGroupedDigits
                                         : 2 * deciSize;
  auto grouped = platform::FormatNumberExplicitly(text, locale, fractionDigits);
  if (!grouped) return fixed.Widened();
  if (everyDigit && fractionDigits == 0) {
    // As "5." shows. A value below 5e-15 reads "0." in C: its lone zero follows the leading-zero
    // rule, as that of 0.5 does.
    if (text.front() == '0' && locale.leadingZero == 0) return locale.decimalSeparator;
    *grouped += locale.decimalSeparator;
  }
  return std::move(*grouped);
}

std::u16string PastedNumberText(std::u16string_view text, bool groupDigits) {
  platform::LocaleInfo* locale = platform::Core().locale;
  const platform::LocaleNumberValues user = locale ? locale->UserNumberValues() : platform::LocaleNumberValues();
  const auto form = groupDigits ? platform::NumberTextForm::User : platform::NumberTextForm::Plain;
  std::optional<std::u16string> plain = platform::PlainNumberText(text, user, form);
  return plain ? std::move(*plain) : std::u16string(text);
}

std::u16string FormatResult(double value, DisplayOptions options) {
  static const platform::LocaleNumberValues kUnused;
  if (!options.groupDigits) return FormatResult(value, options.deciSize, false, kUnused);
  return FormatResult(value, options.deciSize, true, UserNumberValues());
}

platform::LocaleNumberValues UserNumberValues() {
  platform::LocaleInfo* locale = platform::Core().locale;
  return locale ? locale->UserNumberValues() : platform::LocaleNumberValues();
}

}  // namespace mx
