#include "refs/CurrencyList.h"

#include "refs/DataFileText.h"
#include "refs/TextLines.h"

namespace mx::refs {

std::vector<CurrencyRow> CurrencyRows(std::u16string_view text) {
  std::vector<CurrencyRow> rows;
  ForEachLine(text, kListFileLines, [&](std::u16string_view line) {
    CurrencyRow& row = rows.emplace_back();
    row.code = line.substr(0, kCurrencyCodeLength);
    if (std::size_t tab = line.find(u'\t'); tab != std::u16string_view::npos) row.name = line.substr(tab + 1);
  });
  return rows;
}

std::optional<std::vector<CurrencyRow>> ReadCurrencyList(const std::filesystem::path& path) {
  return ParseDataFile(path, CurrencyRows);
}

}  // namespace mx::refs
