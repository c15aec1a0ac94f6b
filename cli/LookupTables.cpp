#include "cli/LookupTables.h"

#include "currency/logic/CountryCurrency.h"
#include "currency/logic/RatesStore.h"
#include "refs/Anniversaries.h"
#include "refs/CareLabels.h"
#include "refs/CaseFold.h"
#include "refs/ClothingSizes.h"
#include "refs/CountryCardRows.h"
#include "refs/CountryCards.h"
#include "refs/DataFolder.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/HeaderLineTable.h"
#include "refs/ui/ClothingSizeIds.h"
#include "refs/ui/ReferenceTitles.h"
#include "refs/ui/TableSheets.h"
#include "shared/settings/SettingsStore.h"
#include "platform/core/ResourceTypes.h"
#include "shared/text/LeadingInteger.h"

#include <span>
#include <string>

namespace mx::cli {

namespace {

using Sections = std::vector<LookupSection>;
using Row = std::vector<std::u16string>;

template <class Views>
Row RowOf(const Views& views) {
  return Row(views.begin(), views.end());
}

std::optional<Sections> FixedColumnSections(const refs::FixedColumnLayout& layout, std::u16string_view codeHeading) {
  const std::optional<refs::FixedColumnList> list = refs::ReadFixedColumnFile(refs::DataFilePath(layout.fileName), layout);
  if (!list) return std::nullopt;
  LookupSection section{{}, {u"Name", std::u16string(codeHeading)}, {}};
  for (const refs::FixedColumnRow& row : list->rows) section.rows.push_back({std::u16string(row.name), std::u16string(row.code)});
  return Sections{std::move(section)};
}

std::optional<Sections> DialingCodes() { return FixedColumnSections(refs::kCountriesLayout, u"Code"); }
std::optional<Sections> CountryCodes() { return FixedColumnSections(refs::kCountryAbbrLayout, u"Code"); }

std::optional<Sections> SheetSections(std::span<const refs::TableSheet> sheets, bool named) {
  Sections sections;
  for (const refs::TableSheet& sheet : sheets) {
    const std::optional<refs::HeaderLineTable> table =
        refs::ReadHeaderLineTable(refs::DataFilePath(sheet.file.fileName), sheet.file.columns.size());
    if (!table) continue;
    LookupSection section{named ? std::u16string(res::LoadString(sheet.stringId)) : std::u16string(), RowOf(table->headings), {}};
    for (const auto& row : table->rows) section.rows.push_back(RowOf(row));
    sections.push_back(std::move(section));
  }
  if (sections.empty()) return std::nullopt;
  return sections;
}

std::optional<Sections> SalesTax() { return SheetSections(refs::table_sheets::kSalesTax, true); }
std::optional<Sections> CookingUnits() { return SheetSections(refs::table_sheets::kCookingUnits, true); }
std::optional<Sections> HdtvDvd() { return SheetSections(refs::table_sheets::kHdtvDvd, true); }
std::optional<Sections> DisplayStandards() { return SheetSections(refs::table_sheets::kDisplayStandards, false); }
std::optional<Sections> WireGauges() { return SheetSections(refs::table_sheets::kWireGauges, false); }

std::optional<Sections> Voltages() {
  static constexpr refs::TableSheet kVoltages[] = {{0, refs::kVoltPlugsFile}};
  return SheetSections(kVoltages, false);
}

std::optional<Sections> LargeNumbers() {
  static constexpr refs::TableSheet kLargeNumbers[] = {{0, refs::kLargeNumFile}};
  return SheetSections(kLargeNumbers, false);
}

std::optional<Sections> Anniversaries() {
  const std::optional<refs::AnniversaryTable> table = refs::ReadAnniversaryTable(refs::DataFilePath(refs::kAnniversariesFileName));
  if (!table) return std::nullopt;
  LookupSection section{{}, RowOf(table->headings), {}};
  for (const auto& row : table->rows) {
    Row shown = RowOf(row);
    shown.resize(refs::kAnniversaryColumns);  // the list shows the first three
    section.rows.push_back(std::move(shown));
  }
  return Sections{std::move(section)};
}

std::optional<Sections> CareLabels() {
  const std::optional<refs::CareLabels> labels = refs::ReadCareLabels(refs::DataFilePath(refs::kCareLabelsFileName));
  if (!labels) return std::nullopt;
  Sections sections;
  for (const refs::CareLabelHeading& heading : labels->headings) {
    if (heading.group < 0 || heading.group >= static_cast<int>(refs::kCareLabelGroups)) continue;
    LookupSection section{std::u16string(heading.text), {}, {}};
    for (const refs::PictureEntry& entry : labels->groups[static_cast<std::size_t>(heading.group)])
      section.rows.push_back({std::u16string(entry.text)});
    sections.push_back(std::move(section));
  }
  return sections;
}

std::optional<Sections> ClothingSizes() {
  Sections sections;
  for (int sheet = 0; sheet < refs::kSizeSheetCount; ++sheet) {
    LookupSection section{std::u16string(res::LoadString(refs::ClothingSizeIds::kStringFirstSheet + sheet)), {}, {}};
    for (int column = 0; column < refs::SizeColumnCount(sheet); ++column)
      section.headings.emplace_back(refs::SizeHeading(sheet, column));
    for (int row = 0; row < refs::SizeRowCount(sheet); ++row) {
      Row cells;
      for (int column = 0; column < refs::SizeColumnCount(sheet); ++column) cells.emplace_back(refs::SizeCell(sheet, row, column));
      section.rows.push_back(std::move(cells));
    }
    sections.push_back(std::move(section));
  }
  return sections;
}

// A grouped file's groups, each a section, in the order the file gives them.
template <class Store, class RowMaker>
std::optional<Sections> GroupSections(const Store& store, Row headings, RowMaker rowOf) {
  if (store.EntryCount() == 0) return std::nullopt;
  Sections sections;
  for (const std::u16string& group : store.Groups()) {
    LookupSection section{group, headings, {}};
    for (const auto& fields : store.FieldsOf(group)) section.rows.push_back(rowOf(fields));
    sections.push_back(std::move(section));
  }
  return sections;
}

std::optional<Sections> CityAreaCodes() {
  return GroupSections(refs::ReadCityAreaStore(refs::DataFilePath(refs::kCityAreaFileName)), {u"City", u"Area code"},
                       [](const refs::CityAreaFields& fields) {
                         return Row{std::u16string(fields.city), DecimalText(fields.areaCode)};
                       });
}

std::optional<Sections> EmergencyNumbers() {
  return GroupSections(refs::ReadEmergencyStore(refs::DataFilePath(refs::kEmergencyFileName)), {u"Place", u"Service", u"Number"},
                       [](const refs::EmergencyFields& fields) {
                         return Row{std::u16string(fields.place), std::u16string(fields.service), std::u16string(fields.number)};
                       });
}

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

// The entries of the References list, in its order; a new table is a row here.
constexpr LookupTable kLookupTables[] = {
    {"dialing", refs::kDialingCodesTitle, 1, DialingCodes},
    {"area", refs::kCityAreaCodesTitle, 1, CityAreaCodes},
    {"emergency", refs::kEmergencyNumbersTitle, -1, EmergencyNumbers},
    {"country-codes", refs::kCountryCodesTitle, 1, CountryCodes},
    {"vat", refs::kSalesTaxTitle, -1, SalesTax},
    {"care", refs::kCareLabelsTitle, -1, CareLabels},
    {"large-numbers", refs::kLargeNumbersTitle, -1, LargeNumbers},
    {"display", refs::kDisplayStandardsTitle, -1, DisplayStandards},
    {"hdtv", refs::kHdtvDvdTitle, -1, HdtvDvd},
    {"voltage", refs::kVoltagesTitle, -1, Voltages},
    {"wire", refs::kWireGaugesTitle, -1, WireGauges},
    {"sizes", refs::kClothingSizesTitle, -1, ClothingSizes},
    {"cooking", refs::kCookingUnitsTitle, -1, CookingUnits},
    {"anniversaries", refs::kAnniversariesTitle, -1, Anniversaries},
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
    for (const Row& row : section.rows) {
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
