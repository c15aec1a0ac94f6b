// The dated facts the program ships: the tax sheets row by row against the facts file they were
// made from, and every date a shipped file states (the tax information page's "Last Update"
// lines, the rates file's selected column) against the date data/SOURCES.md gives for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "currency/logic/RatesText.h"
#include "platform/core/Utf8.h"
#include "refs/HeaderLineTable.h"
#include "refs/ui/TaxInfoIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"
#include "refs/ui/ReferenceResources.h"

namespace {

namespace fs = std::filesystem;
using mx::refs::TaxInfoIds;

const fs::path kStage = MX_STAGE_DIR;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

std::u16string Utf16Of(std::string_view utf8) { return mx::platform::Utf8ToUtf16(utf8).value(); }

// "7.25%" of "7.25% (statewide base incl. 1.25% uniform local)", or of the part after `after`
// ("provincial 9.975% (QST ...)" after "provincial ").
std::string PercentOf(const std::string& rates, const std::string& after = "") {
  std::size_t start = 0;
  if (!after.empty()) {
    start = rates.find(after);
    if (start == std::string::npos) return "";
    start += after.size();
  }
  const std::size_t percent = rates.find('%', start);
  return percent == std::string::npos ? "" : rates.substr(start, percent - start + 1);
}

struct Sheet {
  std::string table;     // the facts file's name for it
  std::string fileName;  // the shipped file
  std::size_t columns;
};

const Sheet kSheets[] = {{"CA", "CanVat.dat", 4}, {"US", "UsaVat.dat", 2}, {"EU", "EuroVat.dat", 2}};

// The rows a sheet must show, from the facts file: the name, and for Canada the kind, the
// provincial rate and the total; elsewhere the rate.
std::map<std::string, std::vector<std::vector<std::u16string>>> RowsOfTheFacts() {
  std::vector<std::string> lines = Split(mx::test::FileText(MX_TAX_FACTS), '\n');
  std::map<std::string, std::vector<std::vector<std::u16string>>> rows;
  if (lines.empty()) return rows;
  std::map<std::string, std::size_t> column;
  const std::vector<std::string> header = Split(lines[0], '\t');
  for (std::size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const std::vector<std::string> f = Split(lines[n], '\t');
    const std::string& rates = f.at(column.at("rates"));
    std::vector<std::u16string> row{Utf16Of(f.at(column.at("name")))};
    if (f.at(column.at("table")) == "CA") {
      row.push_back(Utf16Of(f.at(column.at("kind"))));
      row.push_back(Utf16Of(PercentOf(rates, "provincial ")));
      row.push_back(Utf16Of(PercentOf(rates, "total ")));
    } else {
      row.push_back(Utf16Of(PercentOf(rates)));
    }
    rows[f.at(column.at("table"))].push_back(row);
  }
  return rows;
}

TEST(DatedFacts, EveryRowOfTheTaxSheetsIsTheFactsFiles) {
  auto facts = RowsOfTheFacts();
  EXPECT_EQ(facts["CA"].size() + facts["US"].size() + facts["EU"].size(), 98u);
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.fileName);
    std::optional<mx::refs::HeaderLineTable> table = mx::refs::ReadHeaderLineTable(kStage / sheet.fileName, sheet.columns);
    ASSERT_TRUE(table);
    const std::vector<std::vector<std::u16string>>& expected = facts[sheet.table];
    ASSERT_EQ(table->rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(std::vector<std::u16string>(table->rows[i].begin(), table->rows[i].end()), expected[i]) << "row " << i + 1;
    }
  }
}

// The cells of data/SOURCES.md's table of files: file name to its "As of" cell.
std::map<std::string, std::string> StatedInSources() {
  std::map<std::string, std::string> asOf;
  for (const std::string& line : Split(mx::test::FileText(MX_SOURCES_FILE), '\n')) {
    if (line.rfind("| ", 0) != 0 || line.size() < 4 || line.substr(line.size() - 2) != " |") continue;
    const std::size_t nameEnd = line.find(" | ", 2);
    const std::size_t lastStart = line.rfind(" | ", line.size() - 3);
    if (nameEnd == std::string::npos || lastStart == std::string::npos) continue;
    asOf[line.substr(2, nameEnd - 2)] = line.substr(lastStart + 3, line.size() - 2 - (lastStart + 3));
  }
  return asOf;
}

// "Last Update: Jan 1, 2027" as "2027-01-01"; empty when it is not that form.
std::string IsoDateOfUpdateLine(std::u16string_view line) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string text = mx::platform::Utf16ToUtf8(line).value_or("");
  char month[4] = {};
  int day = 0;
  int year = 0;
  if (std::sscanf(text.c_str(), "Last Update: %3s %d, %d", month, &day, &year) != 3) return "";
  for (int m = 0; m < 12; ++m) {
    if (std::string(month) == kMonths[m]) {
      char iso[16];
      std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, m + 1, day);
      return iso;
    }
  }
  return "";
}

TEST(DatedFacts, EveryStatedDateIsTheOneTheSourcesGive) {
  std::map<std::string, std::string> sources = StatedInSources();
  EXPECT_EQ(sources["CanVat.dat"], "2027-01-01");
  EXPECT_EQ(sources["UsaVat.dat"], "2027-01-01");
  EXPECT_EQ(sources["EuroVat.dat"], "2027-01-01");
  EXPECT_EQ(sources["exchange_eng.csv"], "2025-12-30");

  // Each heading of the tax information page is followed by its sheet's "Last Update" line.
  const mx::res::DialogTemplate* page = mx::res::detail::FindById<mx::res::DialogTemplate>(mx::res::kReferenceResources.dialogs, TaxInfoIds::kDialog);
  ASSERT_TRUE(page);
  const std::map<int, std::string> sheetOfHeading = {
      {TaxInfoIds::kCanadaHeading, "CanVat.dat"}, {TaxInfoIds::kUsHeading, "UsaVat.dat"}, {TaxInfoIds::kEuropeHeading, "EuroVat.dat"}};
  std::size_t updateLines = 0;
  for (std::size_t i = 0; i + 1 < page->controls.size(); ++i) {
    const auto sheet = sheetOfHeading.find(page->controls[i].id);
    if (sheet == sheetOfHeading.end()) continue;
    ++updateLines;
    EXPECT_EQ(IsoDateOfUpdateLine(page->controls[i + 1].text), sources[sheet->second]) << sheet->second;
  }
  EXPECT_EQ(updateLines, 3u);

  // The rates file as the store reads it: the date of the column its first data line selects.
  const mx::currency::RatesText rates = mx::currency::ParseRatesText(mx::test::FileText(kStage / "exchange_eng.csv"), {});
  ASSERT_TRUE(rates.dated);
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", rates.date.year, rates.date.month, rates.date.day);
  EXPECT_EQ(iso, sources["exchange_eng.csv"]);
}

}  // namespace
