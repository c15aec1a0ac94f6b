#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mx {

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

// Most characters are above CR, so one comparison settles them.
constexpr bool IsLineEnd(char16_t c) { return c <= u'\r' && (c == u'\r' || c == u'\n'); }

// The first CR or LF from p on, or end when there is none before it.
const char16_t* FindLineEnd(const char16_t* p, const char16_t* end);

// Calls take(line) for the lines of a text in file order, as views into it, until take returns
// false (a take that returns nothing sees every line). The text is cut at every CR and every
// LF; a run of them is one cut, so no line is empty.
template <class Take>
void ForEachLine(std::u16string_view text, LineRules rules, Take take) {
  const char16_t* p = text.data();
  const char16_t* const end = p + text.size();
  while (true) {
    while (p != end && IsLineEnd(*p)) ++p;
    if (p == end) return;
    const char16_t* start = p;
    p = FindLineEnd(p, end);
    std::u16string_view line(start, static_cast<std::size_t>(p - start));
    if (rules.cutLongLines && line.size() > kLongLine) line = line.substr(0, kCutLineLength);
    if (rules.stopAtShortLine && line.size() < kShortLine) return;
    if constexpr (std::is_same_v<std::invoke_result_t<Take&, std::u16string_view>, bool>) {
      if (!take(line)) return;
    } else {
      take(line);
    }
  }
}

// The lines ForEachLine gives, in a vector.
std::vector<std::u16string_view> CutIntoLines(std::u16string_view text, LineRules rules);

// The characters the C library counts as white space: blank, tab, LF, VT, FF, CR.
constexpr bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The text without its trailing white space.
std::u16string_view TrimTrailingSpace(std::u16string_view text);

}  // namespace mx
