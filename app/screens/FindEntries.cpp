#include "app/screens/FindEntries.h"

#include "app/screens/HomeEntries.h"
#include "app/screens/ListScreens.h"
#include "calc/ui/CalculationEntries.h"
#include "refs/CountryCards.h"
#include "refs/CurrencyList.h"
#include "refs/DataFolder.h"
#include "refs/ui/ReferenceEntries.h"
#include "refs/ui/ReferenceTitles.h"

#include <optional>
#include <vector>

namespace mx {
namespace {

std::vector<std::u16string_view> TitlesOf(std::span<const EntryRow> rows) {
  std::vector<std::u16string_view> titles;
  for (const EntryRow& row : rows) titles.push_back(row.title);
  return titles;
}

// The home screen's title of the list a screen opener opens.
std::u16string_view HomeTitleOf(ScreenOpener open) {
  for (const EntryRow& row : HomeEntries())
    if (row.open == open) return row.title;
  return {};
}

}  // namespace

FindTable ProgramFindTable() {
  FindTable table;
  table.AddScreens(FindKind::Calculator, HomeTitleOf(&OpenCalculationsList), TitlesOf(calc::CalculationEntries()));
  table.AddScreens(FindKind::Reference, HomeTitleOf(&OpenReferencesList), TitlesOf(refs::ReferenceEntries()));
  table.AddUnits();
  if (const std::optional<refs::CurrencyList> currencies = refs::ReadCurrencyList(refs::DataFilePath(refs::kAllCurrenciesFile.fileName)))
    table.AddCurrencies(currencies->rows);
  table.AddCountries(refs::CountryJoin::Read().Countries(), refs::kCountryCardTitle);
  return table;
}

}  // namespace mx
