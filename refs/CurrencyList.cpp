#include "refs/CurrencyList.h"

#include "refs/DataFileText.h"
#include "refs/TextLines.h"

#include <new>

namespace mx::refs {

std::vector<CurrencyRow> CurrencyRows(std::u16string_view text) {
  std::vector<CurrencyRow> rows;
  for (std::u16string_view line : CutIntoLines(text, kListFileLines)) {
    CurrencyRow& row = rows.emplace_back();
    row.code = line.substr(0, kCurrencyCodeLength);
    if (std::size_t tab = line.find(u'\t'); tab != std::u16string_view::npos) row.name = line.substr(tab + 1);
  }
  return rows;
}

std::optional<std::vector<CurrencyRow>> ReadCurrencyList(const std::filesystem::path& path) {
  std::optional<std::u16string> text = DataFileText(path);
  if (!text) return std::nullopt;
  try {
    return CurrencyRows(*text);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace mx::refs
