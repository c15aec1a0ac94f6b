#pragma once

// What the rates in use say of a country's currency, for its country card.

#include "refs/CountryCardRows.h"

#include <span>
#include <string_view>

namespace mx::currency {

// The currency's rate against CAD and against the first target of the money selection (the
// currency screen's MoneySel), from the user's copy of the rates, with the rates' long date; and
// the euro's fixed rate of the currency the euro replaced. No rate against the currency itself,
// and none at all without rates. The rates are read as the commands read them: nothing is
// written, not even the user's copy.
refs::CardMoney CardMoneyOf(std::u16string_view currency, std::u16string_view euroReplaced,
                            std::span<const char16_t> moneySel);

class RatesStore;
// The same from rates already read (null for none), for many cards at once.
refs::CardMoney CardMoneyFrom(const RatesStore* rates, std::u16string_view currency, std::u16string_view euroReplaced,
                              std::span<const char16_t> moneySel);

}  // namespace mx::currency
