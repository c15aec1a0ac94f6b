#include "refs/GroupedFile.h"

#include "refs/ByteOrderMark.h"
#include "refs/CharWords.h"
#include "refs/MappedFile.h"

#include <bit>
#include <cstring>
#include <new>
#include <string>

namespace mx::refs {
namespace {

// Four UTF-16 little-endian characters of the file as the lanes of one word, whatever the
// machine's byte order.
std::uint64_t FourFileChars(const char* p) {
  const std::uint64_t word = FourChars(p);
  if constexpr (std::endian::native == std::endian::little) {
    return word;
  } else {
    constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFu;
    return ((word & kLowBytes) << 8) | ((word >> 8) & kLowBytes);
  }
}

// Whether one of four characters is a CR or a zero.
bool AnyCrOrZero(std::uint64_t word) { return AnyLaneIs(word, u'\r') || AnyLaneIs(word, u'\0'); }

// The index of the first CR or zero character from i on, or count: four characters at a time
// while none of them is either.
std::size_t NextCrOrZero(std::string_view body, std::size_t i, std::size_t count) {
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

void CopyChars(std::u16string& buffer, std::string_view body, std::size_t start, std::size_t length) {
  buffer.resize(length);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(buffer.data(), body.data() + 2 * start, 2 * length);
  } else {
    for (std::size_t k = 0; k < length; ++k) buffer[k] = Utf16LeAt(body, start + k);
  }
}

}  // namespace

bool ReadGroupedBytes(std::string_view bytes, const GroupedLineHandler& handler) {
  std::optional<MarkedBytes> marked = SplitByteOrderMark(bytes);
  if (!marked) return false;
  const std::string_view body = marked->body;
  const std::size_t count = body.size() / 2;  // an odd last byte is no character
  std::u16string buffer;
  try {
    buffer.reserve(kGroupedLineBuffer);
    std::size_t i = 0;
    while (i < count) {
      const std::size_t start = i;
      i = NextCrOrZero(body, i, count);
      if (i == count || Utf16LeAt(body, i) == u'\0') break;  // no CR ends this line
      const std::size_t length = i - start;
      ++i;  // past the CR
      const bool textEndsHere = i < count && Utf16LeAt(body, i) == u'\0';
      if (length > 0) {
        if (length >= buffer.capacity()) buffer.reserve(length + 1);
        CopyChars(buffer, body, start, length);
        handler(buffer);
      }
      if (textEndsHere) break;
      ++i;  // the character after the CR
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool ReadGroupedFile(const std::filesystem::path& path, const GroupedLineHandler& handler) {
  std::optional<MappedFile> file = MappedFile::Open(path);
  if (!file) return false;
  return ReadGroupedBytes(file->Bytes(), handler);
}

}  // namespace mx::refs
