#pragma once

// The source currencies the currency screen remembers: the last four chosen, newest first, and
// the favourites, each kept in the settings as a list's text of codes ("JPY;EUR").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mx::currency {

inline constexpr std::size_t kRecentSourceCount = 4;
inline constexpr std::size_t kFavouriteSourceCount = 16;

// The codes of a list's text; none at all when the text is malformed: an item that is not
// three capital letters, a code twice, more than bound items.
std::vector<std::u16string> ReadCodeList(std::u16string_view text, std::size_t bound);

std::u16string CodeListText(const std::vector<std::u16string>& codes);

// The recent sources of the settings record, newest first, and the code made the newest; a code
// that is no currency code is not remembered.
std::vector<std::u16string> RecentSources();
void RememberSource(std::u16string_view code);

// The favourite sources, in the order they were added. Adding gives false, and changes nothing,
// for a code that is no currency code and when the list is full; a favourite is added once.
std::vector<std::u16string> FavouriteSources();
bool IsFavouriteSource(std::u16string_view code);
bool AddFavouriteSource(std::u16string_view code);
void RemoveFavouriteSource(std::u16string_view code);

}  // namespace mx::currency
