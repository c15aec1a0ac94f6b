#include "units/UnitPairList.h"

#include "shared/settings/ChoiceList.h"
#include "shared/settings/SettingsStore.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <optional>

namespace mx::units {
namespace {

constexpr char16_t kFieldSeparator = u':';

// A small decimal number of one to three digits.
std::optional<int> SmallNumber(std::u16string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<PairChoice> PairOf(std::u16string_view item) {
  const std::size_t first = item.find(kFieldSeparator);
  const std::size_t second = first == std::u16string_view::npos ? first : item.find(kFieldSeparator, first + 1);
  if (second == std::u16string_view::npos) return std::nullopt;
  const std::optional<int> category = SmallNumber(item.substr(0, first));
  const std::optional<int> from = SmallNumber(item.substr(first + 1, second - first - 1));
  const std::optional<int> to = SmallNumber(item.substr(second + 1));  // a third ":" fails here
  if (!category || !from || !to || *category >= kCategoryCount) return std::nullopt;
  const auto units = static_cast<int>(CategoryTables()[static_cast<std::size_t>(*category)].units.size());
  if (*from >= units || *to >= units) return std::nullopt;
  return PairChoice{*category, *from, *to};
}

std::u16string Number(int value) {
  std::u16string text;
  for (char c : std::to_string(value)) text += static_cast<char16_t>(c);
  return text;
}

}  // namespace

std::vector<PairChoice> ReadPairList(std::u16string_view text, std::size_t bound) {
  return ReadChoiceList(text, bound, PairOf);
}

std::u16string PairListText(const std::vector<PairChoice>& pairs) {
  std::vector<std::u16string> items;
  for (const PairChoice& pair : pairs)
    items.push_back(Number(pair.category) + kFieldSeparator + Number(pair.from) + kFieldSeparator + Number(pair.to));
  return ChoiceListText(items);
}

std::u16string PairLabel(const PairChoice& pair) {
  const CategoryTable& table = CategoryTables()[static_cast<std::size_t>(pair.category)];
  std::u16string label(table.units[static_cast<std::size_t>(pair.from)].name);
  label += u" \u2192 ";
  label += table.units[static_cast<std::size_t>(pair.to)].name;
  label += u" (";
  label += table.name;
  label += u')';
  return label;
}

std::vector<PairChoice> FavouritePairs() { return ReadPairList(Settings().FavouritePairs, kFavouritePairCount); }

void RemoveFavouritePair(const PairChoice& pair) {
  std::vector<PairChoice> favourites = FavouritePairs();
  favourites.erase(std::remove(favourites.begin(), favourites.end(), pair), favourites.end());
  Settings().FavouritePairs = PairListText(favourites);
}

}  // namespace mx::units
