#pragma once

// What the benchmarks write their stress files with.

#include <string>
#include <string_view>

namespace mx::bench {

// The bytes of a text as UTF-16 little-endian after the mark FF FE.
inline std::string Utf16Le(std::u16string_view text) {
  std::string bytes("\xFF\xFE");
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// A number's decimal text.
inline std::u16string Number(int n) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n);
  return text;
}

}  // namespace mx::bench
