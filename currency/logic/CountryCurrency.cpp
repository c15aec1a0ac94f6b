#include "currency/logic/CountryCurrency.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/EuroRates.h"
#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesStore.h"
#include "platform/core/LocaleInfo.h"

#include <vector>

namespace mx::currency {
namespace {

constexpr std::u16string_view kCanadianDollar = u"CAD";

template <class Text>
std::u16string RateLine(std::u16string_view from, const Text& rate, std::u16string_view to) {
  std::u16string line = u"1 ";
  line.append(from).append(u" = ");
  for (const auto c : rate) line += static_cast<char16_t>(c);
  line.append(u" ").append(to);
  return line;
}

}  // namespace

refs::CardMoney CardMoneyFrom(const RatesStore* rates, std::u16string_view currency, std::u16string_view euroReplaced,
                              std::span<const char16_t> moneySel) {
  refs::CardMoney money;
  if (rates && !currency.empty()) {
    const SelectionCodes codes = ReadSelection(moneySel, kMoneySelDefault);
    std::vector<std::u16string_view> targets{kCanadianDollar};
    if (codes[1] != kCanadianDollar) targets.push_back(codes[1]);
    for (const std::u16string_view target : targets) {
      if (target == currency) continue;
      const double rate = rates->CrossRate(currency, target);
      if (rate > 0) money.rates.push_back(RateLine(currency, RateText(rate), target));
    }
    if (!money.rates.empty()) money.ratesDate = platform::UserLongDate(rates->Date());
  }
  if (const int euro = euroReplaced.empty() ? 0 : EuroIndex(euroReplaced); euro > 0) {
    money.euroFixedRate = RateLine(u"EUR", kEuroRates[euro].unitsPerEuro, euroReplaced);
  }
  return money;
}

refs::CardMoney CardMoneyOf(std::u16string_view currency, std::u16string_view euroReplaced,
                            std::span<const char16_t> moneySel) {
  RatesStore rates;
  const bool loaded = !currency.empty() && rates.LoadAsRefreshed() == RatesLoad::Loaded;
  return CardMoneyFrom(loaded ? &rates : nullptr, currency, euroReplaced, moneySel);
}

}  // namespace mx::currency
