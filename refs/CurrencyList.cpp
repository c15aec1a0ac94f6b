#include "refs/CurrencyList.h"

#include "refs/DataFileText.h"
#include "shared/text/TextLines.h"

namespace mx::refs {

CurrencyList CurrencyListOf(std::u16string text) {
  CurrencyList list{{}, SharedText(std::move(text))};
  ForEachLine(list.text.View(), kListFileLines, [&](std::u16string_view line) {
    std::size_t tab = line.find(u'\t');
    list.rows.push_back({line.substr(0, kCurrencyCodeLength),
                         tab == std::u16string_view::npos ? std::u16string_view{} : line.substr(tab + 1)});
  });
  return list;
}

std::optional<CurrencyList> ReadCurrencyList(const std::filesystem::path& path) {
  return ParseDataFile(path, CurrencyListOf);
}

}  // namespace mx::refs
