#include "currency/logic/EuroRates.h"

#include "currency/logic/MoneyText.h"

#include <iterator>

namespace mx::currency {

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

double ConvertEuro(double amount, std::u16string_view source, std::u16string_view target) {
  return amount / kEuroRates[EuroIndex(source)].unitsPerEuro * kEuroRates[EuroIndex(target)].unitsPerEuro;
}

std::array<std::u16string, kTargets> EuroResults(std::u16string_view amountText, const SelectionCodes& codes,
                                                 bool groupDigits) {
  const double amount = ReadMoneyField(amountText);
  std::array<std::u16string, kTargets> results;
  for (int i = 0; i < kTargets; ++i) results[i] = MoneyText(ConvertEuro(amount, codes[0], codes[i + 1]), groupDigits);
  return results;
}

}  // namespace mx::currency
