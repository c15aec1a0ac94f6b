#pragma once

#include <cstdint>
#include <cstring>

namespace mx::refs {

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

}  // namespace mx::refs
