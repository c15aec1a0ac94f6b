#include "currency/logic/MoneyText.h"

#include "currency/logic/ExactDecimal.h"
#include "platform/core/CNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "shared/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace mx::currency {
namespace {

constexpr int kMoneyDigits = 2;
constexpr int kRateDigits = 6;
constexpr int kRateSignificantDigits = 6;
constexpr int kShortRateDigits = 4;
constexpr std::size_t kMostRateCharacters = 15;  // the rate field's limit
constexpr int kMostScientificDigits = 17;

std::u16string Widened(std::string_view text) { return std::u16string(text.begin(), text.end()); }

std::u16string Grouped(std::u16string fixed, bool groupDigits, const platform::LocaleNumberValues& locale) {
  if (!groupDigits) return fixed;
  std::optional<std::u16string> grouped = platform::FormatNumber(fixed, locale);
  return grouped ? std::move(*grouped) : fixed;
}

platform::LocaleNumberValues UserValues(bool groupDigits) {
  platform::LocaleInfo* locale = platform::Core().locale;
  return groupDigits && locale ? locale->UserNumberValues() : platform::LocaleNumberValues();
}

}  // namespace

double ReadMoneyField(std::u16string_view text) { return ParseNumber(text); }

std::u16string MoneyText(double amount, bool groupDigits, const platform::LocaleNumberValues& locale) {
  if (std::isnan(amount)) return u"Undefined";
  if (std::isinf(amount)) return amount > 0 ? u"Infinity" : u"-Infinity";
  return Grouped(Widened(platform::FormatFixed(amount, kMoneyDigits)), groupDigits, locale);
}

std::u16string MoneyText(double amount, bool groupDigits) {
  return MoneyText(amount, groupDigits, UserValues(groupDigits));
}

std::u16string FittedMoneyText(std::string_view fixed, bool groupDigits, int target, const FieldFits& fits) {
  std::u16string shown = Grouped(Widened(fixed), groupDigits, UserValues(groupDigits));
  if (!fits || fits(target, shown)) return shown;
  for (int digits = kMostScientificDigits; digits > 1; --digits) {
    shown = Widened(ScientificText(fixed, digits));
    if (fits(target, shown)) return shown;
  }
  return Widened(ScientificText(fixed, 1));
}

std::u16string FittedMoneyText(double amount, bool groupDigits, int target, const FieldFits& fits) {
  if (!std::isfinite(amount)) return MoneyText(amount, groupDigits);
  return FittedMoneyText(platform::FormatFixed(amount, kMoneyDigits), groupDigits, target, fits);
}

namespace {

// The decimals that give a positive rate the significant digits.
int DecimalsFor(double rate, int significant) {
  return rate > 0 ? significant - 1 - static_cast<int>(std::floor(std::log10(rate))) : significant;
}

}  // namespace

std::u16string ShortRateText(double rate) {
  return Widened(platform::FormatFixed(rate, std::max(0, DecimalsFor(rate, kShortRateDigits))));
}

std::u16string RateText(double rate) {
  if (rate == 0.0) return std::u16string();
  int decimals = kRateDigits;
  if (rate > 0 && rate < 0.1) decimals = DecimalsFor(rate, kRateSignificantDigits);
  std::string text = platform::FormatFixed(rate, decimals);
  while (text.size() > kMostRateCharacters && decimals > 0) text = platform::FormatFixed(rate, --decimals);
  return Widened(text);
}

}  // namespace mx::currency
