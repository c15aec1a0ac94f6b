#include "refs/CountryCards.h"

#include "refs/CurrencyList.h"
#include "refs/DataFolder.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedFile.h"
#include "refs/HeaderLineTable.h"
#include "refs/TableFiles.h"

#include <unordered_map>

namespace mx::refs {
namespace {

// The spellings of a file that differ from the ISO list's name of the same country.
struct NameVariant {
  std::u16string_view variant;
  std::u16string_view name;
};
constexpr NameVariant kNameVariants[] = {
    {u"Bosnia-Herzegovina", u"Bosnia and Herzegovina"},  // the voltages
    // The dialing list names Ascension apart, so its Saint Helena is the rest of the territory.
    {u"Saint Helena and Tristan da Cunha", u"Saint Helena, Ascension, Tristan"},
};

// The clothing size sheets' headings that stand for one country (ISO alpha-2 code).
struct SizeColumn {
  std::u16string_view heading;
  std::u16string_view alpha2;
};
constexpr SizeColumn kSizeColumns[] = {
    {u"US", u"US"}, {u"UK", u"GB"},        {u"FR", u"FR"}, {u"France", u"FR"}, {u"IT", u"IT"}, {u"DE", u"DE"},
    {u"AU", u"AU"}, {u"Australia", u"AU"}, {u"JP", u"JP"}, {u"Japan", u"JP"},  {u"KR", u"KR"},
};
constexpr std::u16string_view kEuropeColumn = u"Europe";

// CountryFacts.dat: one row a country by its alpha-2 code; "-" stands for a fact not known.
enum FactColumn { kCode, kAlpha3, kNumeric, kCurrency, kEuroReplaced, kContinent, kDvd, kTv, kFactColumns };
constexpr std::u16string_view kFactsFile = u"CountryFacts.dat";
constexpr std::u16string_view kNotKnown = u"-";

std::u16string Fact(std::u16string_view field) { return field == kNotKnown ? std::u16string() : std::u16string(field); }

std::u16string_view CanonicalName(std::u16string_view name) {
  for (const NameVariant& variant : kNameVariants) {
    if (variant.variant == name) return variant.name;
  }
  return name;
}

CountryCard CardOf(std::u16string_view name, std::u16string_view alpha2) {
  CountryCard card;
  card.name = name;
  card.alpha2 = alpha2;
  return card;
}

std::vector<char16_t> SocketLetters(std::u16string_view text) {
  std::vector<char16_t> letters;
  for (const char16_t c : text) {
    if (c >= u'A' && c <= u'Z') letters.push_back(c);
  }
  return letters;
}

}  // namespace

std::vector<std::u16string_view> SizeColumnsOf(std::u16string_view alpha2, std::u16string_view continent) {
  std::vector<std::u16string_view> columns;
  for (const SizeColumn& column : kSizeColumns) {
    if (column.alpha2 == alpha2) columns.push_back(column.heading);
  }
  if (continent == kEuropeColumn) columns.push_back(kEuropeColumn);
  return columns;
}

std::optional<std::size_t> CountryJoin::IndexOf(std::u16string_view name) const {
  const auto found = byName_.find(std::u16string(CanonicalName(name)));
  if (found == byName_.end()) return std::nullopt;
  return found->second;
}

void CountryJoin::Add(CountryCard card) {
  byName_.emplace(card.name, countries_.size());
  countries_.push_back(std::move(card));
}

CountryCard* CountryJoin::Match(std::u16string_view file, std::u16string_view name) {
  if (const std::optional<std::size_t> index = IndexOf(name)) return &countries_[*index];
  unmatched_.push_back({file, std::u16string(name)});
  return nullptr;
}

const CountryCard* CountryJoin::Find(std::u16string_view name) const {
  const std::optional<std::size_t> index = IndexOf(name);
  return index ? &countries_[*index] : nullptr;
}

CountryJoin CountryJoin::Read() {
  CountryJoin join;
  std::unordered_map<std::u16string, std::size_t> byCode;
  if (const auto iso = ReadFixedColumnFile(DataFilePath(kCountryAbbrLayout.fileName), kCountryAbbrLayout)) {
    for (const FixedColumnRow& row : iso->rows) {
      byCode.emplace(row.code, join.countries_.size());
      join.Add(CardOf(row.name, row.code));
    }
  }
  if (const auto dialing = ReadFixedColumnFile(DataFilePath(kCountriesLayout.fileName), kCountriesLayout)) {
    for (const FixedColumnRow& row : dialing->rows) {
      // A place with a calling code of its own that ISO 3166-1 does not list joins as it is.
      if (!join.IndexOf(row.name)) join.Add(CardOf(row.name, u""));
      join.countries_[*join.IndexOf(row.name)].dialingCodes.emplace_back(row.code);
    }
  }
  if (const auto facts = ReadHeaderLineTable(DataFilePath(kFactsFile), kFactColumns)) {
    std::unordered_map<std::u16string_view, std::u16string_view> currencyNames;
    const auto names = ReadCurrencyList(DataFilePath(kAllCurrenciesFile.fileName));
    if (names) {
      for (const CurrencyRow& currency : names->rows) currencyNames.emplace(currency.code, currency.name);
    }
    for (const auto& row : facts->rows) {
      const auto found = byCode.find(std::u16string(row[kCode]));
      if (found == byCode.end()) {
        join.unmatched_.push_back({kFactsFile, std::u16string(row[kCode])});
        continue;
      }
      CountryCard& country = join.countries_[found->second];
      country.alpha3 = Fact(row[kAlpha3]);
      country.numeric = Fact(row[kNumeric]);
      country.currency = Fact(row[kCurrency]);
      country.euroReplaced = Fact(row[kEuroReplaced]);
      country.continent = Fact(row[kContinent]);
      country.dvdRegion = Fact(row[kDvd]);
      country.tvStandards = Fact(row[kTv]);
      if (const auto name = currencyNames.find(country.currency); name != currencyNames.end()) {
        country.currencyName = name->second;
      }
    }
  }
  ReadGroupedFile(DataFilePath(u"EmerNums.dat"), [&](std::u16string_view line) {
    const std::optional<EmergencyFields> fields = EmergencyFieldsOf(line);
    if (!fields || !fields->hasEntry) return;
    if (CountryCard* country = join.Match(u"EmerNums.dat", fields->country)) {
      country->emergency.push_back({std::u16string(fields->place), std::u16string(fields->service),
                                    std::u16string(fields->number)});
    }
  });
  if (const auto mains = ReadHeaderLineTable(DataFilePath(kVoltPlugsFile.fileName), kVoltPlugsFile.columns.size())) {
    for (const auto& row : mains->rows) {
      if (CountryCard* country = join.Match(kVoltPlugsFile.fileName, row[0])) {
        country->voltage = row[1];
        country->frequency = row[2];
        country->sockets = SocketLetters(row[3]);
      }
    }
  }
  if (const auto vat = ReadHeaderLineTable(DataFilePath(kEuroVatFile.fileName), kEuroVatFile.columns.size())) {
    for (const auto& row : vat->rows) {
      if (CountryCard* country = join.Match(kEuroVatFile.fileName, row[0])) {
        country->taxSheet = TaxSheet::Europe;
        country->tax = row[1];
      }
    }
  }
  for (CountryCard& country : join.countries_) {
    if (country.alpha2 == u"CA") country.taxSheet = TaxSheet::Canada;
    if (country.alpha2 == u"US") country.taxSheet = TaxSheet::Usa;
    country.sizeColumns = SizeColumnsOf(country.alpha2, country.continent);
  }
  return join;
}

}  // namespace mx::refs
