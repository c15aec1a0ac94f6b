#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace mx {

// The bytes of a data file with its optional UTF-16 little-endian mark FF FE taken off.
struct MarkedBytes {
  bool hasMark = false;
  std::string_view body;  // the bytes after the mark, or the whole file without one
};

// Fails when the mark is followed directly by a zero character (the bytes 00 00): such a file
// counts as unreadable.
std::optional<MarkedBytes> SplitByteOrderMark(std::string_view bytes);

// The UTF-16 little-endian character at index i of bytes (two bytes a character).
inline char16_t Utf16LeAt(std::string_view bytes, std::size_t i) {
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                               static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
}

}  // namespace mx
