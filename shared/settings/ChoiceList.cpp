#include "shared/settings/ChoiceList.h"

namespace mx {

std::optional<std::vector<std::u16string_view>> ChoiceItems(std::u16string_view text, std::size_t bound) {
  std::vector<std::u16string_view> items;
  if (text.empty()) return items;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(kChoiceSeparator, start);
    const std::u16string_view item = text.substr(start, end == std::u16string_view::npos ? end : end - start);
    if (item.empty() || items.size() == bound) return std::nullopt;
    items.push_back(item);
    if (end == std::u16string_view::npos) return items;
    start = end + 1;
  }
}

std::u16string ChoiceListText(const std::vector<std::u16string>& items) {
  std::u16string text;
  for (const std::u16string& item : items) {
    if (!text.empty()) text += kChoiceSeparator;
    text += item;
  }
  return text;
}

}  // namespace mx
