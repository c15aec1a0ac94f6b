#include "shared/text/TextLines.h"

#include "shared/text/CharWords.h"

namespace mx {

const char16_t* FindLineEnd(const char16_t* p, const char16_t* const end) {
  while (true) {
    // Most blocks of four hold no character up to CR, and one test passes them.
    while (end - p >= 4 && !AnyLaneBelow(FourChars(p), u'\r' + 1)) p += 4;
    const char16_t* const block = end - p >= 4 ? p + 4 : end;
    for (; p != block; ++p) {
      if (IsLineEnd(*p)) return p;
    }
    if (p == end) return end;
  }
}

std::vector<std::u16string_view> CutIntoLines(std::u16string_view text, LineRules rules) {
  std::vector<std::u16string_view> lines;
  ForEachLine(text, rules, [&](std::u16string_view line) { lines.push_back(line); });
  return lines;
}

std::u16string_view TrimTrailingSpace(std::u16string_view text) {
  std::size_t length = text.size();
  // The names of fixed-column files are padded with blanks: four at a time first.
  constexpr std::uint64_t kFourBlanks = 0x0020002000200020u;
  while (length >= 4 && FourChars(text.data() + length - 4) == kFourBlanks) length -= 4;
  while (length > 0 && IsCSpace(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace mx
