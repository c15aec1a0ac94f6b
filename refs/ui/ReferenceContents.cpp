#include "refs/ui/ReferenceContents.h"

#include "refs/Anniversaries.h"
#include "refs/CareLabels.h"
#include "refs/ClothingSizes.h"
#include "refs/DataFolder.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/HeaderLineTable.h"
#include "refs/PictureRows.h"
#include "refs/ui/ClothingSizeIds.h"
#include "refs/ui/ReferenceTitles.h"
#include "refs/ui/SocketListIds.h"
#include "refs/ui/TableSheets.h"
#include "platform/core/ResourceTypes.h"
#include "shared/text/LeadingInteger.h"

#include <string>

namespace mx::refs {

namespace {

using Sections = ReferenceSections;
using Row = std::vector<std::u16string>;

template <class Views>
Row RowOf(const Views& views) {
  return Row(views.begin(), views.end());
}

std::optional<Sections> FixedColumnSections(const FixedColumnLayout& layout, std::u16string_view codeHeading) {
  const std::optional<FixedColumnList> list = ReadFixedColumnFile(DataFilePath(layout.fileName), layout);
  if (!list) return std::nullopt;
  ReferenceSection section{{}, {u"Name", std::u16string(codeHeading)}, {}};
  for (const FixedColumnRow& row : list->rows) section.rows.push_back({std::u16string(row.name), std::u16string(row.code)});
  return Sections{std::move(section)};
}

std::optional<Sections> DialingCodes() { return FixedColumnSections(kCountriesLayout, u"Code"); }
std::optional<Sections> CountryCodes() { return FixedColumnSections(kCountryAbbrLayout, u"Code"); }

// Named: each sheet under its combo box's text.
std::optional<Sections> SheetSections(std::span<const TableSheet> sheets, bool named) {
  Sections sections;
  for (const TableSheet& sheet : sheets) {
    const std::optional<HeaderLineTable> table = ReadHeaderLineTable(DataFilePath(sheet.file.fileName), sheet.file.columns.size());
    if (!table) continue;
    ReferenceSection section{named ? std::u16string(res::LoadString(sheet.stringId)) : std::u16string(), RowOf(table->headings), {}};
    for (const auto& row : table->rows) section.rows.push_back(RowOf(row));
    sections.push_back(std::move(section));
  }
  if (sections.empty()) return std::nullopt;
  return sections;
}

std::optional<Sections> SalesTax() { return SheetSections(table_sheets::kSalesTax, true); }
std::optional<Sections> CookingUnits() { return SheetSections(table_sheets::kCookingUnits, true); }
std::optional<Sections> HdtvDvd() { return SheetSections(table_sheets::kHdtvDvd, true); }
std::optional<Sections> DisplayStandards() { return SheetSections(table_sheets::kDisplayStandards, false); }
std::optional<Sections> WireGauges() { return SheetSections(table_sheets::kWireGauges, false); }

// The countries' table, then the socket gallery, under its view's name.
std::optional<Sections> Voltages() {
  static constexpr TableSheet kVoltages[] = {{0, kVoltPlugsFile}};
  std::optional<Sections> sections = SheetSections(kVoltages, false);
  if (!sections) sections.emplace();
  ReferenceSection sockets{std::u16string(res::LoadString(SocketListIds::kStringSockets)), {}, {}};
  for (const SocketType& socket : kSocketTypes) sockets.rows.push_back({std::u16string(socket.picture.text)});
  sections->push_back(std::move(sockets));
  return sections;
}

std::optional<Sections> LargeNumbers() {
  static constexpr TableSheet kLargeNumbers[] = {{0, kLargeNumFile}};
  return SheetSections(kLargeNumbers, false);
}

std::optional<Sections> Anniversaries() {
  const std::optional<AnniversaryTable> table = ReadAnniversaryTable(DataFilePath(kAnniversariesFileName));
  if (!table) return std::nullopt;
  ReferenceSection section{{}, RowOf(table->headings), {}};
  for (const auto& row : table->rows) {
    Row shown = RowOf(row);
    shown.resize(kAnniversaryColumns);  // the list shows the first three
    section.rows.push_back(std::move(shown));
  }
  return Sections{std::move(section)};
}

std::optional<Sections> CareLabels() {
  const std::optional<refs::CareLabels> labels = ReadCareLabels(DataFilePath(kCareLabelsFileName));
  if (!labels) return std::nullopt;
  Sections sections;
  for (const CareLabelHeading& heading : labels->headings) {
    if (heading.group < 0 || heading.group >= static_cast<int>(kCareLabelGroups)) continue;
    ReferenceSection section{std::u16string(heading.text), {}, {}};
    for (const PictureEntry& entry : labels->groups[static_cast<std::size_t>(heading.group)])
      section.rows.push_back({std::u16string(entry.text)});
    sections.push_back(std::move(section));
  }
  return sections;
}

std::optional<Sections> ClothingSizes() {
  Sections sections;
  for (int sheet = 0; sheet < kSizeSheetCount; ++sheet) {
    ReferenceSection section{std::u16string(res::LoadString(ClothingSizeIds::kStringFirstSheet + sheet)), {}, {}};
    for (int column = 0; column < SizeColumnCount(sheet); ++column) section.headings.emplace_back(SizeHeading(sheet, column));
    for (int row = 0; row < SizeRowCount(sheet); ++row) {
      Row cells;
      for (int column = 0; column < SizeColumnCount(sheet); ++column) cells.emplace_back(SizeCell(sheet, row, column));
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
    ReferenceSection section{group, headings, {}};
    for (const auto& fields : store.FieldsOf(group)) section.rows.push_back(rowOf(fields));
    sections.push_back(std::move(section));
  }
  return sections;
}

std::optional<Sections> CityAreaCodes() {
  return GroupSections(ReadCityAreaStore(DataFilePath(kCityAreaFileName)), {u"City", u"Area code"},
                       [](const CityAreaFields& fields) {
                         return Row{std::u16string(fields.city), DecimalText(fields.areaCode)};
                       });
}

std::optional<Sections> EmergencyNumbers() {
  return GroupSections(ReadEmergencyStore(DataFilePath(kEmergencyFileName)), {u"Place", u"Service", u"Number"},
                       [](const EmergencyFields& fields) {
                         return Row{std::u16string(fields.place), std::u16string(fields.service), std::u16string(fields.number)};
                       });
}

// Names that repeat across sheets or groups (a city in two states, a teaspoon in two measures)
// show their section.
constexpr RowNaming kNamedByFirst{};
constexpr RowNaming kNamedWithSection{.sectionInLabel = true};
constexpr RowNaming kSectionsFound{.nameColumn = -1};

// In the References list's order.
constexpr ReferenceContents kContents[] = {
    {kWireGaugesTitle, WireGauges, kNamedByFirst},
    {kCityAreaCodesTitle, CityAreaCodes, kNamedWithSection},
    {kCareLabelsTitle, CareLabels, kNamedByFirst},
    {kClothingSizesTitle, ClothingSizes, kSectionsFound},
    {kCookingUnitsTitle, CookingUnits, kNamedWithSection},
    {kCountryCodesTitle, CountryCodes, kNamedByFirst},
    {kDisplayStandardsTitle, DisplayStandards, kNamedByFirst},
    {kHdtvDvdTitle, HdtvDvd, kNamedByFirst},
    {kDialingCodesTitle, DialingCodes, kNamedByFirst},
    {kLargeNumbersTitle, LargeNumbers, kNamedByFirst},
    {kSalesTaxTitle, SalesTax, kNamedByFirst},
    {kAnniversariesTitle, Anniversaries, {.everyCellFinds = true}},
    {kVoltagesTitle, Voltages, kNamedByFirst},
    {kEmergencyNumbersTitle, EmergencyNumbers, kSectionsFound},
};

}  // namespace

std::span<const ReferenceContents> ReferenceContentsTable() { return kContents; }

const ReferenceContents* ReferenceContentsOf(std::u16string_view title) {
  for (const ReferenceContents& contents : kContents)
    if (contents.title == title) return &contents;
  return nullptr;
}

}  // namespace mx::refs
