#include "cli/LookupTables.h"

#include "currency/logic/CountryCurrency.h"
#include "currency/logic/RatesStore.h"
#include "refs/CaseFold.h"
#include "refs/CountryCardRows.h"
#include "refs/CountryCards.h"
#include "refs/ui/ReferenceContents.h"
#include "refs/ui/ReferenceTitles.h"
#include "shared/settings/SettingsStore.h"

#include <span>
#include <string>

namespace mx::cli {

namespace {

using Sections = std::vector<LookupSection>;

// The country cards: a section a country, under the name the card's list gives it, a row a fact;
// the rates are read once for all of them.
std::optional<Sections> CountryCards() {
  const refs::CountryJoin join = refs::CountryJoin::Read();
  if (join.Countries().empty()) return std::nullopt;
  currency::RatesStore rates;
  const bool loaded = rates.LoadAsRefreshed() == currency::RatesLoad::Loaded;
  Sections sections;
  for (const refs::CountryCard& card : join.Countries()) {
    LookupSection section{card.name, {}, {}};
    const refs::CardMoney money =
        currency::CardMoneyFrom(loaded ? &rates : nullptr, card.currency, card.euroReplaced, Settings().MoneySel);
    for (const refs::CardRow& row : refs::CardRowsOf(card, money)) section.rows.push_back({row.text});
    sections.push_back(std::move(section));
  }
  return sections;
}

// The table's own rows, where the References list's table holds them.
template <const std::u16string_view& title>
std::optional<Sections> ContentsOf() {
  return refs::ReferenceContentsOf(title)->load();
}

// The entries of the References list, in its order; a new table is a row here.
constexpr LookupTable kLookupTables[] = {
    {"dialing", refs::kDialingCodesTitle, 1, ContentsOf<refs::kDialingCodesTitle>},
    {"area", refs::kCityAreaCodesTitle, 1, ContentsOf<refs::kCityAreaCodesTitle>},
    {"emergency", refs::kEmergencyNumbersTitle, -1, ContentsOf<refs::kEmergencyNumbersTitle>},
    {"country-codes", refs::kCountryCodesTitle, 1, ContentsOf<refs::kCountryCodesTitle>},
    {"vat", refs::kSalesTaxTitle, -1, ContentsOf<refs::kSalesTaxTitle>},
    {"care", refs::kCareLabelsTitle, -1, ContentsOf<refs::kCareLabelsTitle>},
    {"large-numbers", refs::kLargeNumbersTitle, -1, ContentsOf<refs::kLargeNumbersTitle>},
    {"display", refs::kDisplayStandardsTitle, -1, ContentsOf<refs::kDisplayStandardsTitle>},
    {"hdtv", refs::kHdtvDvdTitle, -1, ContentsOf<refs::kHdtvDvdTitle>},
    {"voltage", refs::kVoltagesTitle, -1, ContentsOf<refs::kVoltagesTitle>},
    {"wire", refs::kWireGaugesTitle, -1, ContentsOf<refs::kWireGaugesTitle>},
    {"sizes", refs::kClothingSizesTitle, -1, ContentsOf<refs::kClothingSizesTitle>},
    {"cooking", refs::kCookingUnitsTitle, -1, ContentsOf<refs::kCookingUnitsTitle>},
    {"anniversaries", refs::kAnniversariesTitle, -1, ContentsOf<refs::kAnniversariesTitle>},
    {"country", refs::kCountryCardTitle, -1, CountryCards},
};

}  // namespace

std::span<const LookupTable> LookupTables() { return kLookupTables; }

std::vector<LookupSection> MatchingSections(const std::vector<LookupSection>& sections, std::u16string_view query,
                                            int codeColumn) {
  std::vector<LookupSection> found;
  for (const LookupSection& section : sections) {
    if (!section.name.empty() && refs::StartsWithIgnoringCase(section.name, query)) {
      found.push_back(section);
      continue;
    }
    LookupSection matching{section.name, section.headings, {}};
    for (const auto& row : section.rows) {
      const bool byName = !row.empty() && refs::StartsWithIgnoringCase(row[0], query);
      const bool byCode = codeColumn >= 0 && static_cast<std::size_t>(codeColumn) < row.size() &&
                          refs::EqualIgnoringCase(row[static_cast<std::size_t>(codeColumn)], query);
      if (byName || byCode) matching.rows.push_back(row);
    }
    if (!matching.rows.empty()) found.push_back(std::move(matching));
  }
  return found;
}

}  // namespace mx::cli
