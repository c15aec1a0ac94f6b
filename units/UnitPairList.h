#pragma once

// The unit pairs the unit screen remembers across categories: the recent ones (the last eight
// converted, newest first) and the favourites, each kept in the settings as a list's text of
// "category:from:to" items by table index ("2:7:6;1:0:3").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mx::units {

inline constexpr std::size_t kRecentPairCount = 8;
inline constexpr std::size_t kFavouritePairCount = 16;

struct PairChoice {
  int category = 0;
  int from = 0;
  int to = 0;

  bool operator==(const PairChoice&) const = default;
};

// The pairs of a list's text; none at all when the text is malformed: an item that is not three
// numbers, a category or unit outside the tables, a pair twice, more than bound items.
std::vector<PairChoice> ReadPairList(std::u16string_view text, std::size_t bound);

std::u16string PairListText(const std::vector<PairChoice>& pairs);

// The favourite pairs of the settings record, in the order they were added, and a pair taken
// out of them (the record only; the caller saves it).
std::vector<PairChoice> FavouritePairs();
void RemoveFavouritePair(const PairChoice& pair);

// "in → ft (Length)", as the Recent list shows a pair.
std::u16string PairLabel(const PairChoice& pair);

}  // namespace mx::units
