#include "refs/HeaderLineTable.h"

#include "refs/DataFileText.h"
#include "shared/text/TextLines.h"

namespace mx::refs {

std::vector<std::u16string_view> HeaderLineFields(std::u16string_view line, std::size_t columns) {
  std::vector<std::u16string_view> fields;
  fields.reserve(columns);
  for (std::size_t k = 0; k < columns; ++k) {
    if (k + 1 == columns) {
      fields.push_back(line);
      break;
    }
    std::size_t tab = line.find(u'\t');
    fields.push_back(line.substr(0, tab));
    line = tab == std::u16string_view::npos ? std::u16string_view{} : line.substr(tab + 1);
  }
  return fields;
}

HeaderLineTable HeaderLineTableOf(std::u16string text, std::size_t columns) {
  HeaderLineTable table{{}, {}, SharedText(std::move(text))};
  std::vector<std::u16string_view> lines = CutIntoLines(table.text.View(), kHeaderLineFileLines);
  if (lines.empty()) return table;
  table.headings = HeaderLineFields(lines.front(), columns);
  table.rows.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A line of tabs alone holds no row.
    if (lines[i].find_first_not_of(u'\t') == std::u16string_view::npos) continue;
    table.rows.push_back(HeaderLineFields(lines[i], columns));
  }
  return table;
}

std::optional<HeaderLineTable> ReadHeaderLineTable(const std::filesystem::path& path,
                                                   std::size_t columns) {
  return ParseDataFile(path, [&](std::u16string text) { return HeaderLineTableOf(std::move(text), columns); });
}

}  // namespace mx::refs
