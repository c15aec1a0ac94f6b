#include "app/screens/FindEntries.h"


#include "app/screens/HomeEntries.h"
#include "app/screens/ListScreens.h"
#include "app/logic/RecentFinds.h"
#include "calc/ui/CalculationEntries.h"
#include "refs/CountryCards.h"
#include "refs/CurrencyList.h"
#include "refs/DataFolder.h"
#include "refs/ui/ReferenceContents.h"
#include "refs/ui/ReferenceEntries.h"
#include "refs/ui/CountryCardScreen.h"
#include "refs/ui/ReferenceTitles.h"
#include "currency/ui/CurrencyScreens.h"
#include "units/ui/UnitScreen.h"
#include "currency/logic/CodeList.h"
#include "shared/settings/SettingsStore.h"
#include "units/UnitPairList.h"

#include <optional>
#include <vector>

namespace mx {
namespace {

std::vector<std::u16string_view> TitlesOf(std::span<const EntryRow> rows) {
  std::vector<std::u16string_view> titles;
  for (const EntryRow& row : rows) titles.push_back(row.title);
  return titles;
}

// The home screen's row of a screen opener; null when no row opens it.
const EntryRow* HomeRowOf(ScreenOpener open) {
  for (const EntryRow& row : HomeEntries())
    if (row.open == open) return &row;
  return nullptr;
}

std::u16string_view HomeTitleOf(ScreenOpener open) {
  const EntryRow* row = HomeRowOf(open);
  return row ? row->title : std::u16string_view();
}

void AddPairKeys(std::vector<std::u16string>& keys, const std::vector<units::PairChoice>& pairs) {
  for (const units::PairChoice& pair : pairs) {
    keys.push_back(UnitFindKey(pair.category, pair.from));
    keys.push_back(UnitFindKey(pair.category, pair.to));
  }
}

void AddCodeKeys(std::vector<std::u16string>& keys, const std::vector<std::u16string>& codes) {
  for (const std::u16string& code : codes) keys.push_back(CurrencyFindKey(code));
}

void OpenRow(std::span<const EntryRow> rows, int index) {
  if (index >= 0 && index < static_cast<int>(rows.size())) OpenEntry(rows[static_cast<std::size_t>(index)]);
}

}  // namespace

FindTable ProgramFindTable() {
  FindTable table;
  table.AddScreens(FindKind::Calculator, HomeTitleOf(&OpenCalculationsList), TitlesOf(calc::CalculationEntries()));
  table.AddScreens(FindKind::Reference, HomeTitleOf(&OpenReferencesList), TitlesOf(refs::ReferenceEntries()));
  table.AddScreens(FindKind::Home, {}, TitlesOf(HomeEntries()));
  table.AddUnits();
  if (const std::optional<refs::CurrencyList> currencies = refs::ReadCurrencyList(refs::DataFilePath(refs::kAllCurrenciesFile.fileName)))
    table.AddCurrencies(currencies->rows);
  table.AddCountries(refs::CountryJoin::Read().Countries(), refs::kCountryCardTitle);
  for (const refs::ReferenceContents& contents : refs::ReferenceContentsTable())
    if (const std::optional<refs::ReferenceSections> sections = contents.load())
      table.AddReferenceRows(contents.title, *sections, contents.naming);
  return table;
}

FindPreferences CurrentFindPreferences() {
  const SettingsStore& s = Settings();
  FindPreferences preferences;
  AddPairKeys(preferences.favourites, units::ReadPairList(s.FavouritePairs, units::kFavouritePairCount));
  AddCodeKeys(preferences.favourites, currency::ReadCodeList(s.FavouriteSources, currency::kFavouriteSourceCount));
  preferences.recent = ReadRecentFinds(s.RecentFinds);
  AddPairKeys(preferences.recent, units::ReadPairList(s.RecentPairs, units::kRecentPairCount));
  AddCodeKeys(preferences.recent, currency::ReadCodeList(s.RecentSources, currency::kRecentSourceCount));
  return preferences;
}

void RememberChosen(const FindEntry& entry) {
  if (!IsRememberedFind(entry)) return;
  Settings().RecentFinds = RememberFind(Settings().RecentFinds, entry.key);
  SaveSettings();
}

int FindIconOf(FindKind kind) {
  struct KindRow {
    FindKind kind;
    ScreenOpener homeRow;
  };
  static const KindRow kRows[] = {
      {FindKind::Unit, &units::OpenUnitScreen},
      {FindKind::Currency, currency::CurrencyConversionScreen()},
      {FindKind::Country, &OpenReferencesList},
      {FindKind::Calculator, &OpenCalculationsList},
      {FindKind::Reference, &OpenReferencesList},
      {FindKind::ReferenceRow, &OpenReferencesList},
  };
  for (const KindRow& row : kRows) {
    if (row.kind != kind) continue;
    const EntryRow* home = HomeRowOf(row.homeRow);
    return home ? home->iconId : 0;
  }
  return 0;
}

void OpenFound(const FindEntry& entry) {
  switch (entry.kind) {
    case FindKind::Unit:
      units::OpenUnitScreenOn(entry.category, entry.index);
      return;
    case FindKind::Currency:
      currency::OpenCurrencyScreenFrom(entry.name);
      return;
    case FindKind::Country:
      refs::OpenCountryCard(entry.name);
      return;
    case FindKind::Calculator:
      OpenRow(calc::CalculationEntries(), entry.index);
      return;
    case FindKind::Reference:
      OpenRow(refs::ReferenceEntries(), entry.index);
      return;
    case FindKind::Home:
      OpenRow(HomeEntries(), entry.index);
      return;
    case FindKind::ReferenceRow:
      refs::OpenReferenceAt(entry.name, entry.place);
      return;
  }
}

}  // namespace mx
