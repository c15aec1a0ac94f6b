#include "refs/CaseFold.h"

#include <algorithm>

namespace mx::refs {

char16_t FoldCase(char16_t c) {
  const auto plus = [c](int offset) { return static_cast<char16_t>(c + offset); };
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? plus(0x20) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return plus(0x20);  // À to Þ, not ×
  if (c == 0x130) return u'i';                                  // İ
  if (c >= 0x100 && c <= 0x137) return c | 1;                   // Ā ā to Ķ ķ: capitals even
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? plus(1) : c;   // Ĺ ĺ to Ň ň: capitals odd
  if (c >= 0x14A && c <= 0x177) return c | 1;                   // Ŋ ŋ to Ŷ ŷ
  if (c == 0x178) return 0xFF;                                  // Ÿ
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? plus(1) : c;   // Ź ź to Ž ž
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return plus(0x20);  // Greek capitals
  if (c >= 0x400 && c <= 0x40F) return plus(0x50);                // Ѐ to Џ
  if (c >= 0x410 && c <= 0x42F) return plus(0x20);                // А to Я
  return c;
}

std::u16string FoldCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace mx::refs
