#include "refs/GroupedFile.h"

#include "refs/ByteOrderMark.h"
#include "refs/MappedFile.h"

#include <new>
#include <string>

namespace mx::refs {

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
      char16_t c = u'\0';
      while (i < count && (c = Utf16LeAt(body, i)) != u'\r' && c != u'\0') ++i;
      if (i == count || c == u'\0') break;  // no CR ends this line
      const std::size_t length = i - start;
      ++i;  // past the CR
      const bool textEndsHere = i < count && Utf16LeAt(body, i) == u'\0';
      if (length > 0) {
        if (length >= buffer.capacity()) buffer.reserve(length + 1);
        buffer.resize(length);
        for (std::size_t k = 0; k < length; ++k) buffer[k] = Utf16LeAt(body, start + k);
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
