#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mx {

// Four UTF-16 characters taken as the 16-bit lanes of one 64-bit word, so that the readers pass
// over a block of text that holds none of the characters they look for with one test.

// The four characters (eight bytes) from p on; p need not be aligned.
inline std::uint64_t FourChars(const void* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether a lane of word is below limit (1 to 0x8000). The lowest such lane always sets its top
// bit in the test; a set bit can come from no lane unless one below it is such a lane.
constexpr bool AnyLaneBelow(std::uint64_t word, std::uint16_t limit) {
  constexpr std::uint64_t kOnes = 0x0001000100010001u;
  constexpr std::uint64_t kTops = 0x8000800080008000u;
  return ((word - kOnes * limit) & ~word & kTops) != 0;
}

// Whether a lane of word holds c: the lanes equal to c are the zero lanes of the word xor c.
constexpr bool AnyLaneIs(std::uint64_t word, char16_t c) {
  return AnyLaneBelow(word ^ (0x0001000100010001u * c), 1);
}

// The first character from p on that is a or b, or end: eight characters at a time where the
// processor compares them at once (SSE2), else four at a time as above.
inline const char16_t* FindEither(const char16_t* p, const char16_t* const end, char16_t a, char16_t b) {
#if defined(__SSE2__)
  const __m128i laneA = _mm_set1_epi16(static_cast<short>(a));
  const __m128i laneB = _mm_set1_epi16(static_cast<short>(b));
  while (end - p >= 8) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chars, laneA), _mm_cmpeq_epi16(chars, laneB))));
    if (hits) return p + std::countr_zero(hits) / 2;
    p += 8;
  }
#else
  while (end - p >= 4 && !AnyLaneIs(FourChars(p), a) && !AnyLaneIs(FourChars(p), b)) p += 4;
#endif
  while (p != end && *p != a && *p != b) ++p;
  return p;
}

inline const char16_t* FindChar(const char16_t* p, const char16_t* const end, char16_t c) {
  return FindEither(p, end, c, c);
}

}  // namespace mx
