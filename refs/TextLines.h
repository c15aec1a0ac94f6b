#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace mx::refs {

// A line longer than kLongLine characters keeps only its first kCutLineLength (127, not 128:
// a line of exactly 128 characters stays whole).
inline constexpr std::size_t kLongLine = 128;
inline constexpr std::size_t kCutLineLength = 127;
// Reading stops at the first line shorter than this.
inline constexpr std::size_t kShortLine = 3;

struct LineRules {
  bool cutLongLines = false;    // the 127/128 rule
  bool stopAtShortLine = false;  // the line shorter than 3 characters and all after it are ignored
};

// The fixed-column and header-line files: cut long lines and stop at a short one.
inline constexpr LineRules kListFileLines{true, true};
inline constexpr LineRules kHeaderLineFileLines{false, true};

// The lines of a text in file order, as views into it. The text is cut at every CR and every
// LF; a run of them is one cut, so no line is empty.
std::vector<std::u16string_view> CutIntoLines(std::u16string_view text, LineRules rules);

// The characters the C library counts as white space: blank, tab, LF, VT, FF, CR.
bool IsCSpace(char16_t c);

// The text without its trailing white space.
std::u16string_view TrimTrailingSpace(std::u16string_view text);

}  // namespace mx::refs
