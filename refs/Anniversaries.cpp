#include "refs/Anniversaries.h"

#include "refs/DataFileText.h"
#include "refs/TabTokens.h"
#include "shared/text/TextLines.h"

namespace mx::refs {

namespace {

std::vector<std::u16string_view> TabRunFields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  TabTokens tokens(line);
  while (std::optional<std::u16string_view> field = tokens.Next()) fields.push_back(*field);
  return fields;
}

}  // namespace

AnniversaryTable AnniversaryTableOf(std::u16string text) {
  AnniversaryTable table{{}, {}, SharedText(std::move(text))};
  std::vector<std::u16string_view> lines = CutIntoLines(table.text.View(), LineRules{});
  if (lines.empty()) return table;
  table.headings = TabRunFields(lines.front());
  table.headings.resize(kAnniversaryColumns);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::u16string_view> fields = TabRunFields(lines[i]);
    if (!fields.empty()) table.rows.push_back(std::move(fields));
  }
  return table;
}

std::optional<AnniversaryTable> ReadAnniversaryTable(const std::filesystem::path& path) {
  return ParseDataFile(path, AnniversaryTableOf);
}

}  // namespace mx::refs
