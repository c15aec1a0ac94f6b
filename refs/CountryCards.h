#pragma once

// The one join of the data files by country: every country of the ISO code and dialing lists
// with what each other file says of it, for the country card. The files name countries each in
// their own spelling; a spelling is matched once, through a table of variants, to the name the
// ISO code list gives (or, for a place ISO 3166-1 does not list, the dialing list's).

#include "refs/GroupedEntries.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mx::refs {

// The sales tax a card names: a rate of the European sheet, or the sheet of a country's parts.
enum class TaxSheet { None, Europe, Canada, Usa };

struct CountryCard {
  std::u16string name;
  std::u16string alpha2, alpha3, numeric;     // empty for a place ISO 3166-1 does not list
  std::vector<std::u16string> dialingCodes;   // as the dialing list writes them: "33", "1-809"
  std::vector<EmergencyEntry> emergency;      // in file order
  std::u16string voltage, frequency;          // "230 V", "50 Hz"; empty when not known
  std::vector<char16_t> sockets;              // the IEC type letters
  TaxSheet taxSheet = TaxSheet::None;
  std::u16string tax;                         // the standard VAT of the European sheet
  std::u16string currency, currencyName;      // "EUR", "Euro"; empty when not known
  std::u16string euroReplaced;                // the national currency the euro replaced: "FRF"
  std::u16string continent;                   // "Europe"
  std::u16string dvdRegion;                   // "2"
  std::u16string tvStandards;                 // the digital terrestrial TV standards: "DVB-T, DVB-T2"
  std::vector<std::u16string_view> sizeColumns;  // the size sheets' headings that name it
};

// A name in a file that matches no country of the join.
struct UnmatchedName {
  std::u16string_view file;
  std::u16string name;
  bool operator==(const UnmatchedName&) const = default;
};

class CountryJoin {
 public:
  // Every file read from the data folder; a file that cannot be read adds nothing.
  static CountryJoin Read();

  // The countries in the ISO list's order, then the places only the dialing list has.
  const std::vector<CountryCard>& Countries() const { return countries_; }
  // The country of a name as any of the files spells it; null when none has it.
  const CountryCard* Find(std::u16string_view name) const;
  // The names the files give that the join could not match.
  const std::vector<UnmatchedName>& Unmatched() const { return unmatched_; }

 private:
  std::optional<std::size_t> IndexOf(std::u16string_view name) const;
  void Add(CountryCard card);
  // The country of a file's name, or null with the name kept as unmatched.
  CountryCard* Match(std::u16string_view file, std::u16string_view name);

  std::vector<CountryCard> countries_;
  std::unordered_map<std::u16string, std::size_t> byName_;
  std::vector<UnmatchedName> unmatched_;
};

// How the card names the continent and size sheets: the headings of the clothing size sheets
// that stand for one country, and the one for all of Europe.
std::vector<std::u16string_view> SizeColumnsOf(std::u16string_view alpha2, std::u16string_view continent);

}  // namespace mx::refs
