#include "app/logic/FindTable.h"

#include "app/logic/FindText.h"
#include "units/UnitNames.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace mx {
namespace {

std::u16string Labelled(std::u16string_view name, std::u16string_view where) {
  std::u16string label(name);
  label += u" (";
  label += where;
  label += u')';
  return label;
}

std::u16string Key(std::u16string_view kind, std::u16string_view name) {
  std::u16string key(kind);
  key += u':';
  key += name;
  return key;
}

std::u16string_view KindName(FindKind kind) {
  switch (kind) {
    case FindKind::Calculator:
      return u"calculator";
    case FindKind::Home:
      return u"home";
    default:
      return u"reference";
  }
}

// The place of key in keys, or past every place when it is not there.
std::size_t PlaceOf(const std::vector<std::u16string>& keys, const std::u16string& key) {
  const auto found = std::find(keys.begin(), keys.end(), key);
  return found == keys.end() ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(found - keys.begin());
}

}  // namespace

std::u16string UnitFindKey(int category, int unit) {
  std::u16string key = Key(u"unit", units::CategoryName(category));
  key += u':';
  const auto table = units::CategoryTables()[static_cast<std::size_t>(category)].units;
  key += table[static_cast<std::size_t>(unit)].name;
  return key;
}

std::u16string CurrencyFindKey(std::u16string_view code) { return Key(u"currency", code); }

void FindTable::Add(FindEntry entry) {
  for (std::u16string& term : entry.terms) term = FoldForFind(term);
  entries_.push_back(std::move(entry));
}

void FindTable::AddUnits() {
  const auto tables = units::CategoryTables();
  std::vector<std::size_t> startOf(tables.size());
  for (std::size_t category = 0; category < tables.size(); ++category) {
    startOf[category] = entries_.size();
    const auto& table = tables[category];
    for (std::size_t i = 0; i < table.units.size(); ++i) {
      const auto c = static_cast<int>(category), u = static_cast<int>(i);
      Add({FindKind::Unit, Labelled(table.units[i].name, table.name), UnitFindKey(c, u), c, u,
           std::u16string(table.units[i].name), {std::u16string(table.units[i].name)}});
    }
  }
  // The other names of a unit, found where the tables hold it; a spelled name is also its label.
  auto unitEntry = [&](const units::UnitSymbol& name) -> FindEntry* {
    for (std::size_t category = 0; category < tables.size(); ++category) {
      if (tables[category].name != name.category) continue;
      const auto& units = tables[category].units;
      for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].name == name.unit) return &entries_[startOf[category] + i];
    }
    return nullptr;
  };
  for (const units::UnitSymbol& symbol : units::UnitSymbols())
    if (FindEntry* entry = unitEntry(symbol)) entry->terms.push_back(FoldForFind(symbol.symbol));
  for (const units::UnitSymbol& spelled : units::UnitSpelledNames()) {
    if (FindEntry* entry = unitEntry(spelled)) {
      entry->label = Labelled(spelled.symbol, spelled.category);
      entry->terms.push_back(FoldForFind(spelled.symbol));
    }
  }
}

void FindTable::AddCurrencies(std::span<const refs::CurrencyRow> currencies) {
  for (const refs::CurrencyRow& row : currencies) {
    Add({FindKind::Currency, row.name.empty() ? std::u16string(row.code) : Labelled(row.name, row.code),
         CurrencyFindKey(row.code), -1, -1, std::u16string(row.code),
         {std::u16string(row.code), std::u16string(row.name)}});
  }
}

void FindTable::AddCountries(std::span<const refs::CountryCard> countries, std::u16string_view where) {
  for (const refs::CountryCard& country : countries)
    Add({FindKind::Country, Labelled(country.name, where), Key(u"country", country.name), -1, -1, country.name,
         {country.name}});
}

void FindTable::AddScreens(FindKind kind, std::u16string_view listName, std::span<const std::u16string_view> titles) {
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (kind == FindKind::Home && std::any_of(entries_.begin(), entries_.end(), [&](const FindEntry& entry) {
          return entry.name == titles[i];
        }))
      continue;
    Add({kind, kind == FindKind::Home ? std::u16string(titles[i]) : Labelled(titles[i], listName),
         Key(KindName(kind), titles[i]), -1, static_cast<int>(i), std::u16string(titles[i]), {std::u16string(titles[i])}});
  }
}

void FindTable::AddReferenceRows(std::u16string_view title, const refs::ReferenceSections& sections,
                                 const refs::RowNaming& naming) {
  auto add = [&](const refs::ReferenceSection& section, std::u16string_view name, int row, std::vector<std::u16string> terms) {
    std::u16string shown(name);
    if (naming.sectionInLabel && !section.name.empty()) shown += u", " + section.name;
    std::u16string key = Key(u"row", title);
    key += u':';
    key += section.name;
    key += u':';
    key += name;
    Add({FindKind::ReferenceRow, Labelled(shown, title), std::move(key), -1, -1, std::u16string(title), std::move(terms),
         {section.name, naming.nameColumn < 0 ? std::u16string() : std::u16string(name), row}});
  };
  const auto column = static_cast<std::size_t>(naming.nameColumn);
  for (const refs::ReferenceSection& section : sections) {
    if (naming.nameColumn < 0) {
      if (!section.name.empty()) add(section, section.name, 0, {section.name});
      continue;
    }
    std::set<std::u16string_view> named;
    for (std::size_t row = 0; row < section.rows.size(); ++row) {
      const std::vector<std::u16string>& cells = section.rows[row];
      if (column >= cells.size() || cells[column].empty() || !named.insert(cells[column]).second) continue;
      std::vector<std::u16string> terms{cells[column]};
      if (naming.everyCellFinds)
        for (const std::u16string& cell : cells)
          if (!cell.empty() && cell != cells[column]) terms.push_back(cell);
      add(section, cells[column], static_cast<int>(row), std::move(terms));
    }
  }
}

const FindEntry* FindTable::Find(std::u16string_view key) const {
  for (const FindEntry& entry : entries_)
    if (entry.key == key) return &entry;
  return nullptr;
}

std::vector<const FindEntry*> FindTable::Matches(std::u16string_view query, const FindPreferences& preferences) const {
  const std::u16string folded = FoldForFind(query);
  struct Match {
    bool favourite;
    MatchRank rank;
    std::size_t recent;
    std::size_t order;
  };
  std::vector<Match> found;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    MatchRank best = MatchRank::None;
    for (const std::u16string& term : entries_[i].terms) best = std::min(best, RankOf(term, folded));
    if (best != MatchRank::None) found.push_back({false, best, 0, i});
  }
  for (Match& match : found) {
    const std::u16string& key = entries_[match.order].key;
    match.favourite = PlaceOf(preferences.favourites, key) != std::numeric_limits<std::size_t>::max();
    match.recent = PlaceOf(preferences.recent, key);
  }
  std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
    if (a.favourite != b.favourite) return a.favourite;
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.recent != b.recent) return a.recent < b.recent;
    return a.order < b.order;
  });
  std::vector<const FindEntry*> matches;
  matches.reserve(found.size());
  for (const Match& match : found) matches.push_back(&entries_[match.order]);
  return matches;
}

}  // namespace mx
