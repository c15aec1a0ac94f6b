#include "refs/DataFileText.h"

#include "platform/core/CodePage.h"
#include "shared/text/ByteOrderMark.h"
#include "shared/text/CharWords.h"
#include "refs/MappedFile.h"

#include <bit>
#include <cstring>
#include <new>

namespace mx::refs {

namespace {

// The number of characters before the first zero character (two zero bytes at an even offset).
std::size_t LengthBeforeZero(std::string_view bytes, std::size_t count) {
  std::size_t i = 0;
  // A zero character is a lane of both bytes zero, whatever the byte order.
  while (i + 4 <= count && !AnyLaneBelow(FourChars(bytes.data() + 2 * i), 1)) i += 4;
  while (i < count && Utf16LeAt(bytes, i) != u'\0') ++i;
  return i;
}

std::u16string Utf16LeText(std::string_view bytes) {
  const std::size_t count = bytes.size() / 2;  // an odd last byte is no character
  const std::size_t length = LengthBeforeZero(bytes, count);
  std::u16string text(length, u'\0');
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(text.data(), bytes.data(), length * 2);
  } else {
    for (std::size_t i = 0; i < length; ++i) text[i] = Utf16LeAt(bytes, i);
  }
  return text;
}

std::u16string AnsiText(std::string_view bytes) {
  // The code page maps the zero byte, and only it, to the zero character.
  if (const void* zero = std::memchr(bytes.data(), '\0', bytes.size())) {
    bytes = bytes.substr(0, static_cast<const char*>(zero) - bytes.data());
  }
  return platform::AnsiToUtf16(bytes);
}

}  // namespace

std::optional<std::u16string> DataFileTextOf(std::string_view bytes) {
  std::optional<MarkedBytes> marked = SplitByteOrderMark(bytes);
  if (!marked) return std::nullopt;
  try {
    return marked->hasMark ? Utf16LeText(marked->body) : AnsiText(marked->body);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<std::u16string> DataFileText(const std::filesystem::path& path) {
  std::optional<MappedFile> file = MappedFile::Open(path);
  if (!file) return std::nullopt;
  return DataFileTextOf(file->Bytes());
}

}  // namespace mx::refs
