#include "currency/logic/EuroRates.h"

#include "currency/logic/ExactDecimal.h"
#include "currency/logic/MoneyText.h"
#include "shared/numbers/NumberText.h"

#include <cmath>
#include <iterator>

namespace mx::currency {
namespace {

// The table's rates are plain decimals: each reads.
ExactDecimal RateOf(std::u16string_view code) {
  return ReadExactDecimal(kEuroRates[EuroIndex(code)].unitsPerEuro).value_or(ExactDecimal{.digits = "1"});
}

}  // namespace

int EuroIndex(std::u16string_view code) {
  for (std::size_t i = 0; i < std::size(kEuroRates); ++i) {
    if (kEuroRates[i].code == code) return static_cast<int>(i);
  }
  return 0;
}

std::u16string_view EuroButtonCode(std::u16string_view code) { return kEuroRates[EuroIndex(code)].code; }

SelectionCodes OpenEuroSelection(std::span<const char16_t> euroSel) {
  SelectionCodes codes = ReadSelection(euroSel, kEuroSelDefault);
  for (std::u16string& code : codes) code = EuroButtonCode(code);
  return codes;
}

std::u16string ConvertEuro(std::u16string_view amountText, std::u16string_view source, std::u16string_view target,
                           bool groupDigits, int field, const FieldFits& fits) {
  const double amount = ReadMoneyField(amountText);
  if (!std::isfinite(amount)) return MoneyText(amount, groupDigits);
  const ExactDecimal exact = ReadExactDecimal(ParsedNumberText(amountText)).value_or(ExactDecimal{});
  const std::string cents = CentsText(exact, RateOf(target), RateOf(source));
  return FittedMoneyText(cents, groupDigits, field, fits);
}

std::array<std::u16string, kTargets> EuroResults(std::u16string_view amountText, const SelectionCodes& codes,
                                                 bool groupDigits, const FieldFits& fits) {
  std::array<std::u16string, kTargets> results;
  for (int i = 0; i < kTargets; ++i) results[i] = ConvertEuro(amountText, codes[0], codes[i + 1], groupDigits, i + 1, fits);
  return results;
}

}  // namespace mx::currency
