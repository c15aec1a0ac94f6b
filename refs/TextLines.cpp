#include "refs/TextLines.h"

namespace mx::refs {

namespace {

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

}  // namespace

std::vector<std::u16string_view> CutIntoLines(std::u16string_view text, LineRules rules) {
  std::vector<std::u16string_view> lines;
  const char16_t* p = text.data();
  const char16_t* end = p + text.size();
  while (true) {
    while (p != end && IsLineEnd(*p)) ++p;
    if (p == end) break;
    const char16_t* start = p;
    while (p != end && !IsLineEnd(*p)) ++p;
    std::u16string_view line(start, static_cast<std::size_t>(p - start));
    if (rules.cutLongLines && line.size() > kLongLine) line = line.substr(0, kCutLineLength);
    if (rules.stopAtShortLine && line.size() < kShortLine) break;
    lines.push_back(line);
  }
  return lines;
}

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view TrimTrailingSpace(std::u16string_view text) {
  std::size_t length = text.size();
  while (length > 0 && IsCSpace(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace mx::refs
