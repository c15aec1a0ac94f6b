#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mx::test {

// The UTF-16LE bytes of a text, with as many terminators after it as asked for.
inline std::vector<std::uint8_t> TextBytes(std::u16string_view text, std::size_t terminators = 1) {
  std::vector<std::uint8_t> bytes;
  for (const char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  bytes.insert(bytes.end(), terminators * 2, 0);
  return bytes;
}

}  // namespace mx::test
