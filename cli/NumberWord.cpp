#include "cli/NumberWord.h"

#include "cli/Console.h"
#include "platform/core/ResourceTypes.h"
#include "screenparts/SharedIds.h"
#include "shared/numbers/NumberText.h"

#include <cmath>
#include <string>

namespace mx::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point and at least one digit, then an optional exponent.
bool IsDecimalNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < word.size() && IsDigit(word[i])) ++i, ++digits;
  if (i < word.size() && word[i] == '.') {
    ++i;
    while (i < word.size() && IsDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
    std::size_t exponent = 0;
    while (i < word.size() && IsDigit(word[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == word.size();
}

// The From field takes at most this many characters.
constexpr std::size_t kLongestValue = 48;

}  // namespace

std::optional<double> ValueOfWord(std::string_view word) {
  if (word.size() > kLongestValue || !IsDecimalNumber(word)) return std::nullopt;
  const double value = ParseNumber(Utf16(word));
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

void ComplainInvalidValue(std::string_view word) {
  Complain(std::string(word) + ": " + Utf8(res::LoadString(res::kStringInvalidValue)));
}

}  // namespace mx::cli
