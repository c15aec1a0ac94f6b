#include "refs/FixedColumnFile.h"

#include "refs/DataFileText.h"
#include "shared/text/LeadingInteger.h"
#include "shared/text/TextLines.h"

namespace mx::refs {

FixedColumnList FixedColumnListOf(std::u16string text, const FixedColumnLayout& layout) {
  FixedColumnList list{{}, SharedText(std::move(text))};
  list.rows.reserve(layout.itemCountHint);
  ForEachLine(list.text.View(), kListFileLines, [&](std::u16string_view line) {
    std::u16string_view code = line.size() > layout.splitColumn ? line.substr(layout.splitColumn)
                                                                : std::u16string_view{};
    if (layout.stopAtEmptyCode && code.empty()) return false;
    list.rows.push_back({TrimTrailingSpace(line.substr(0, layout.splitColumn)), code,
                         layout.codeAsItemData ? LeadingDecimalInteger(code) : 0});
    return true;
  });
  return list;
}

std::optional<FixedColumnList> ReadFixedColumnFile(const std::filesystem::path& path,
                                                   const FixedColumnLayout& layout) {
  return ParseDataFile(path, [&](std::u16string text) { return FixedColumnListOf(std::move(text), layout); });
}

}  // namespace mx::refs
