#pragma once

// The lists of recent and favourite choices the settings keep as texts: items separated by ";",
// newest first, at most a bound of them. Each subsystem says what an item is.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mx {

inline constexpr char16_t kChoiceSeparator = u';';

// The items of a list's text; nothing for a malformed text (an empty item, more than bound).
// An empty text is an empty list.
std::optional<std::vector<std::u16string_view>> ChoiceItems(std::u16string_view text, std::size_t bound);

// A list's items, each read by `read` (an item, or nothing where the text is not one); nothing at
// all for a malformed text, an item that does not read, or an item twice.
template <class Read>
auto ReadChoiceList(std::u16string_view text, std::size_t bound, Read read)
    -> std::vector<typename std::invoke_result_t<Read, std::u16string_view>::value_type> {
  std::vector<typename std::invoke_result_t<Read, std::u16string_view>::value_type> kept;
  const auto items = ChoiceItems(text, bound);
  if (!items) return kept;
  for (std::u16string_view item : *items) {
    auto one = read(item);
    if (!one || std::find(kept.begin(), kept.end(), *one) != kept.end()) return {};
    kept.push_back(std::move(*one));
  }
  return kept;
}

// The items' texts run together with the separator between them.
std::u16string ChoiceListText(const std::vector<std::u16string>& items);

// The item made the newest: moved to the front, or put there with the oldest beyond the bound
// dropped.
template <class T>
void PutFirst(std::vector<T>& items, const T& item, std::size_t bound) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
  items.insert(items.begin(), item);
  if (items.size() > bound) items.resize(bound);
}

}  // namespace mx
