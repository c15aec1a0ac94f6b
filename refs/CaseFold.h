#pragma once

#include <string>
#include <string_view>

namespace mx::refs {

// The lower-case form of a character, for comparisons that ignore letter case: ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic capitals fold to their small letters; every other
// character stays as it is.
char16_t FoldCase(char16_t c);

std::u16string FoldCase(std::u16string_view text);

// Whether two texts are equal when letter case is ignored.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

// Whether text begins with prefix when letter case is ignored, as a list's type-ahead finds a row.
bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace mx::refs
