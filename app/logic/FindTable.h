#pragma once

// The one table of what the home screen's find list can find: the units by their list names,
// spelled names and symbols, the currencies by code and name, the countries, the calculators and
// the reference sheets and the rows of the reference tables. Each comes from its subsystem's own
// table; nothing is named here twice.

#include "refs/CountryCards.h"
#include "refs/CurrencyList.h"
#include "refs/ReferenceSection.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mx {

// ReferenceRow: a row of a reference table, or a section where the sections are what is found.
enum class FindKind { Unit, Currency, Country, Calculator, Reference, Home, ReferenceRow };

struct FindEntry {
  FindKind kind;
  std::u16string label;  // as the find list shows it: "inches (Length)", "Yen (JPY)"
  // What the recent choices and favourites keep of it, stable across the tables' order:
  // "unit:Length:in", "currency:JPY", "country:Japan", "calculator:Humidex", "reference:...",
  // "home:Options", "row:City area codes:Alabama:Athens".
  std::u16string key;
  // Unit: its category and index. Calculator, reference, home: its row in its list. Else -1.
  int category = -1;
  int index = -1;
  std::u16string name;  // currency: its code; country: its name; reference row: the table's title; else the list's name
  std::vector<std::u16string> terms;  // the names it is found by, folded (FoldForFind)
  refs::RowPlace place{};  // reference row: where its screen shows it
};

// The user's choices that come first: favourites before every other match, then recent
// choices (newest first) before other matches of the same rank. Entries by key.
struct FindPreferences {
  std::vector<std::u16string> favourites;
  std::vector<std::u16string> recent;
};

class FindTable {
 public:
  // Every unit of the twenty categories, in category and table order.
  void AddUnits();
  void AddCurrencies(std::span<const refs::CurrencyRow> currencies);
  // Each shown with where it opens: "Japan (Country card)".
  void AddCountries(std::span<const refs::CountryCard> countries, std::u16string_view where);
  // The rows of the Calculations or References list by their titles, in list order, each shown
  // with the list's name: "Humidex (Calculations)"; the home screen's as they stand ("Options"),
  // but for those another list already holds.
  void AddScreens(FindKind kind, std::u16string_view listName, std::span<const std::u16string_view> titles);
  // The rows of a reference table by the naming it has, each shown with the table's title:
  // "Ontario (Sales tax/VAT rates)", "Athens, Alabama (City area codes)"; a name that repeats in
  // its section, or is empty, is found once, at its first row.
  void AddReferenceRows(std::u16string_view title, const refs::ReferenceSections& sections, const refs::RowNaming& naming);

  const std::vector<FindEntry>& Entries() const { return entries_; }
  // The entry of that key; null when none has it (a key stored by an older table).
  const FindEntry* Find(std::u16string_view key) const;

  // The entries query matches, best first: favourites, then by the rank of the best of their
  // terms, recent choices first among equals, then in table order. Nothing for an empty query.
  std::vector<const FindEntry*> Matches(std::u16string_view query, const FindPreferences& preferences) const;

 private:
  void Add(FindEntry entry);

  std::vector<FindEntry> entries_;
};

// The key of a unit as FindEntry keeps it: "unit:Length:in".
std::u16string UnitFindKey(int category, int unit);
// The key of a currency: "currency:JPY".
std::u16string CurrencyFindKey(std::u16string_view code);

}  // namespace mx
