#pragma once

// The countries, screens and reference rows last chosen from the find list, by their keys
// (FindEntry::key), newest first, kept in the settings as a list's text. Units and currencies
// are remembered where they are used, as the unit screen's pairs and the currency screen's
// sources.

#include "app/logic/FindTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mx {

inline constexpr std::size_t kRecentFindCount = 8;

// The keys of a list's text; none at all when the text is malformed: an empty item, more than
// kRecentFindCount, a key twice, or one of no kind the list keeps.
std::vector<std::u16string> ReadRecentFinds(std::u16string_view text);

// Whether a choice of the entry is one the list keeps.
bool IsRememberedFind(const FindEntry& entry);

// The list's text with the key made the newest, the oldest dropped beyond the bound or beyond
// the settings' length of a list's text; a malformed text starts anew.
std::u16string RememberFind(std::u16string_view text, const std::u16string& key);

}  // namespace mx
