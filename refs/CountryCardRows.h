#pragma once

// The rows of a country card, as its page shows them one under the other: each section only
// where the join has its facts.

#include "refs/CountryCards.h"

#include <string>
#include <vector>

namespace mx::refs {

// What the rates in use say of the country's currency; the screen asks the currency logic.
struct CardMoney {
  std::vector<std::u16string> rates;  // "1 EUR = 1.609700 CAD", against CAD and the first target
  std::u16string ratesDate;           // the rates' long date; empty without rates
  std::u16string euroFixedRate;       // "1 EUR = 6.55957 FRF" for the currency the euro replaced
};

struct CardRow {
  std::u16string text;
  char16_t socket = 0;                // the IEC letter whose pictures the row shows, or 0
  TaxSheet opens = TaxSheet::None;    // the sales tax sheet a tap on the row opens
};

std::vector<CardRow> CardRowsOf(const CountryCard& card, const CardMoney& money);

}  // namespace mx::refs
