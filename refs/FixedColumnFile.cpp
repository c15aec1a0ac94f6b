#include "refs/FixedColumnFile.h"

#include "refs/DataFileText.h"
#include "refs/LeadingInteger.h"
#include "refs/TextLines.h"

namespace mx::refs {

std::vector<FixedColumnRow> FixedColumnRows(std::u16string_view text, const FixedColumnLayout& layout) {
  std::vector<FixedColumnRow> rows;
  rows.reserve(layout.itemCountHint);
  ForEachLine(text, kListFileLines, [&](std::u16string_view line) {
    std::u16string_view code = line.size() > layout.splitColumn ? line.substr(layout.splitColumn)
                                                                : std::u16string_view{};
    if (layout.stopAtEmptyCode && code.empty()) return false;
    FixedColumnRow& row = rows.emplace_back();
    row.name = TrimTrailingSpace(line.substr(0, layout.splitColumn));
    row.code = code;
    if (layout.codeAsItemData) row.itemData = LeadingDecimalInteger(code);
    return true;
  });
  return rows;
}

std::optional<std::vector<FixedColumnRow>> ReadFixedColumnFile(const std::filesystem::path& path,
                                                               const FixedColumnLayout& layout) {
  return ParseDataFile(path, [&](std::u16string_view text) { return FixedColumnRows(text, layout); });
}

}  // namespace mx::refs
