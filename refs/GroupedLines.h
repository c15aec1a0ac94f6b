#pragma once

// The line cutting of the grouped files (GroupedFile.h) for a handler known at compile time: the
// entry stores call it once a line without going through a std::function.

#include "shared/text/ByteOrderMark.h"
#include "shared/text/CharWords.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace mx::refs {

// The first size of the line buffer, in characters; a longer line gets a buffer of its length
// plus one.
inline constexpr std::size_t kGroupedLineBuffer = 1024;

namespace grouped_lines {

// Four UTF-16 little-endian characters of the file as the lanes of one word, whatever the
// machine's byte order.
inline std::uint64_t FourFileChars(const char* p) {
  const std::uint64_t word = FourChars(p);
  if constexpr (std::endian::native == std::endian::little) {
    return word;
  } else {
    constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFu;
    return ((word & kLowBytes) << 8) | ((word >> 8) & kLowBytes);
  }
}

// Whether one of four characters is a CR or a zero.
inline bool AnyCrOrZero(std::uint64_t word) { return AnyLaneIs(word, u'\r') || AnyLaneIs(word, u'\0'); }

// The index of the first CR or zero character from i on, or count: four characters at a time
// while none of them is either.
inline std::size_t NextCrOrZero(std::string_view body, std::size_t i, std::size_t count) {
  while (true) {
    while (count - i >= 4 && !AnyCrOrZero(FourFileChars(body.data() + 2 * i))) i += 4;
    const std::size_t block = count - i >= 4 ? i + 4 : count;
    for (; i != block; ++i) {
      const char16_t c = Utf16LeAt(body, i);
      if (c == u'\r' || c == u'\0') return i;
    }
    if (i == count) return count;
  }
}

inline void CopyChars(std::u16string& buffer, std::string_view body, std::size_t start, std::size_t length) {
  buffer.resize(length);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(buffer.data(), body.data() + 2 * start, 2 * length);
  } else {
    for (std::size_t k = 0; k < length; ++k) buffer[k] = Utf16LeAt(body, start + k);
  }
}

}  // namespace grouped_lines

// ReadGroupedBytes with the handler called directly: handler(std::u16string_view line).
template <class Handler>
bool ForEachGroupedLine(std::string_view bytes, Handler&& handler) {
  using namespace grouped_lines;
  std::optional<MarkedBytes> marked = SplitByteOrderMark(bytes);
  if (!marked) return false;
  const std::string_view body = marked->body;
  const std::size_t count = body.size() / 2;  // an odd last byte is no character
  // The file's characters are the machine's own when it is little-endian and they lie on even
  // addresses (a mapping always does): each line is then handed over where it lies.
  const bool inPlace = std::endian::native == std::endian::little &&
                       reinterpret_cast<std::uintptr_t>(body.data()) % alignof(char16_t) == 0;
  const char16_t* const chars = inPlace ? reinterpret_cast<const char16_t*>(body.data()) : nullptr;
  std::u16string buffer;
  try {
    if (!inPlace) buffer.reserve(kGroupedLineBuffer);
    std::size_t i = 0;
    while (i < count) {
      const std::size_t start = i;
      i = inPlace ? static_cast<std::size_t>(FindEither(chars + i, chars + count, u'\r', u'\0') - chars)
                  : NextCrOrZero(body, i, count);
      if (i == count || Utf16LeAt(body, i) == u'\0') break;  // no CR ends this line
      const std::size_t length = i - start;
      ++i;  // past the CR
      const bool textEndsHere = i < count && Utf16LeAt(body, i) == u'\0';
      if (length > 0) {
        if (inPlace) {
          handler(std::u16string_view(chars + start, length));
        } else {
          if (length >= buffer.capacity()) buffer.reserve(length + 1);
          CopyChars(buffer, body, start, length);
          handler(std::u16string_view(buffer));
        }
      }
      if (textEndsHere) break;
      ++i;  // the character after the CR
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace mx::refs
