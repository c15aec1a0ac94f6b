#include "refs/TextLines.h"

namespace mx::refs {

std::vector<std::u16string_view> CutIntoLines(std::u16string_view text, LineRules rules) {
  std::vector<std::u16string_view> lines;
  ForEachLine(text, rules, [&](std::u16string_view line) { lines.push_back(line); });
  return lines;
}

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view TrimTrailingSpace(std::u16string_view text) {
  std::size_t length = text.size();
  while (length > 0 && IsCSpace(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace mx::refs
