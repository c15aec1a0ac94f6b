#include "platform/core/CodePage.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mx::platform {
namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined (81, 8D, 8F,
// 90, 9D) map to the C1 control of the same number, as the system's own conversion does.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Every byte's character, so that the data-file readers convert a whole file with one look-up a byte.
constexpr std::array<char16_t, 256> kAnsiToUtf16 = [] {
  std::array<char16_t, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b)
    table[b] = b >= 0x80 && b <= 0x9F ? kHighBlock[b - 0x80] : static_cast<char16_t>(b);
  return table;
}();

char ToAnsi(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighBlock.size(); ++i)
    if (kHighBlock[i] == c) return static_cast<char>(0x80 + i);
  return kAnsiDefaultChar;
}

}  // namespace

std::string Utf16ToAnsi(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A surrogate pair is one character, and Windows-1252 has none outside the first plane.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    bytes += ToAnsi(c);
  }
  return bytes;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  const std::size_t size = bytes.size();
  const char* const in = bytes.data();
  char16_t* const out = text.data();
  std::size_t i = 0;
  // Data files are mostly ASCII: bytes below 0x80 widen as they are, without the table, sixteen
  // at a time where the processor interleaves them with zeros at once (SSE2), else eight.
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(chunk) != 0) {
      for (std::size_t k = i; k < i + 16; ++k) out[k] = kAnsiToUtf16[static_cast<unsigned char>(in[k])];
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
  }
#endif
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, sizeof word);
    if (word & 0x8080808080808080u) {
      for (std::size_t k = i; k < i + 8; ++k) out[k] = kAnsiToUtf16[static_cast<unsigned char>(in[k])];
    } else {
      for (std::size_t k = 0; k < 8; ++k) out[i + k] = static_cast<char16_t>(static_cast<unsigned char>(in[i + k]));
    }
  }
  for (; i < size; ++i) out[i] = kAnsiToUtf16[static_cast<unsigned char>(in[i])];
  return text;
}

}  // namespace mx::platform
