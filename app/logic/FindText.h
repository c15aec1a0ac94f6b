#pragma once

// How a typed text matches a name of the find list: both folded alike (letter case and the
// accents of Latin letters aside), then the best place the text stands in the name.

#include <string>
#include <string_view>

namespace mx {

// Better matches first: the whole name, a run of whole words of it ("inch" in "cubic inch"), the
// start of a word ("inch" in "inches"), anywhere else.
enum class MatchRank { WholeName, WholeWord, WordPrefix, Substring, None };

// The text in small letters, accents of Latin-1 letters dropped ("Côte" reads "cote"), and
// spaces at either end and repeated ones inside left out.
std::u16string FoldForFind(std::u16string_view text);

// Where query (folded) stands best in name (folded). A word is a run of letters and digits; any
// other character (a space, "/", "(", "²") ends it. An empty query matches nothing.
MatchRank RankOf(std::u16string_view foldedName, std::u16string_view foldedQuery);

}  // namespace mx
