#include "currency/logic/MoneyText.h"

#include "platform/core/CNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Services.h"
#include "shared/numbers/NumberText.h"

#include <cmath>

namespace mx::currency {
namespace {

constexpr int kMoneyDigits = 2;
constexpr int kRateDigits = 6;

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

std::u16string MoneyTextOfFixed(std::string_view fixed, bool groupDigits) {
  return Grouped(Widened(fixed), groupDigits, UserValues(groupDigits));
}

std::u16string RateText(double rate) { return Widened(platform::FormatFixed(rate, kRateDigits)); }

}  // namespace mx::currency
