#include "RefsFixtures.h"

#include "TestEnvironment.h"
#include "platform/core/Utf8.h"
#include "refs/Anniversaries.h"
#include "refs/CareLabels.h"
#include "refs/CurrencyList.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/HeaderLineTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace mx::refs::test {

std::string Utf16Le(std::u16string_view text, bool withMark) {
  std::string bytes = withMark ? std::string("\xFF\xFE") : std::string();
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::filesystem::path FreshFolder() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
  std::filesystem::path folder = mx::test::TemporaryHome() / "refs" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path WriteFile(const std::filesystem::path& folder, std::string_view name,
                                std::string_view bytes) {
  std::filesystem::path path = folder / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace mx::refs::test

namespace mx::refs {

namespace {

// Quoted UTF-8, tabs and line ends shown as escapes.
std::string Quoted(std::u16string_view text) {
  std::optional<std::string> utf8 = platform::Utf16ToUtf8(text);
  if (!utf8) return "<text with a broken surrogate>";
  std::string out = "\"";
  for (char c : *utf8) {
    if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out + "\"";
}

void PrintFields(const std::vector<std::u16string_view>& fields, std::ostream* os) {
  *os << "[";
  for (std::size_t i = 0; i < fields.size(); ++i) *os << (i ? ", " : "") << Quoted(fields[i]);
  *os << "]";
}

void PrintRows(const std::vector<std::vector<std::u16string_view>>& rows, std::ostream* os) {
  *os << " rows ";
  for (const auto& row : rows) PrintFields(row, os);
}

}  // namespace

void PrintTo(const FixedColumnRow& row, std::ostream* os) {
  *os << "{" << Quoted(row.name) << ", " << Quoted(row.code) << ", " << row.itemData << "}";
}

void PrintTo(const CurrencyRow& row, std::ostream* os) { *os << "{" << Quoted(row.code) << ", " << Quoted(row.name) << "}"; }

void PrintTo(const PictureEntry& entry, std::ostream* os) {
  *os << "{" << entry.firstImage << ", " << entry.secondImage << ", " << Quoted(entry.text) << "}";
}

void PrintTo(const CareLabelHeading& heading, std::ostream* os) { *os << "{" << Quoted(heading.text) << ", " << heading.group << "}"; }

void PrintTo(const HeaderLineTable& table, std::ostream* os) {
  *os << "headings ";
  PrintFields(table.headings, os);
  PrintRows(table.rows, os);
}

void PrintTo(const AnniversaryTable& table, std::ostream* os) {
  *os << "headings ";
  PrintFields(table.headings, os);
  PrintRows(table.rows, os);
}

void PrintTo(const CityAreaLine& line, std::ostream* os) {
  *os << "{" << Quoted(line.group);
  if (line.entry) *os << ", " << Quoted(line.entry->city) << ", " << line.entry->areaCode;
  *os << "}";
}

void PrintTo(const EmergencyLine& line, std::ostream* os) {
  *os << "{" << Quoted(line.country);
  if (line.entry) *os << ", " << Quoted(line.entry->place) << ", " << Quoted(line.entry->service) << ", " << Quoted(line.entry->number);
  *os << "}";
}

}  // namespace mx::refs
