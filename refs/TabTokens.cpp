#include "refs/TabTokens.h"

#include "refs/CharWords.h"

namespace mx::refs {
namespace {

// The first tab from p on, or end: four characters at a time while none of them is one.
const char16_t* NextTab(const char16_t* p, const char16_t* const end) {
  while (end - p >= 4 && !AnyLaneIs(FourChars(p), u'\t')) p += 4;
  while (p != end && *p != u'\t') ++p;
  return p;
}

}  // namespace

std::optional<std::u16string_view> TabTokens::Next() {
  const char16_t* p = rest_.data();
  const char16_t* const end = p + rest_.size();
  while (p != end && *p == u'\t') ++p;
  if (p == end) {
    rest_ = {};
    return std::nullopt;
  }
  const char16_t* const start = p;
  p = NextTab(p, end);
  rest_ = std::u16string_view(p, static_cast<std::size_t>(end - p));
  return std::u16string_view(start, static_cast<std::size_t>(p - start));
}

}  // namespace mx::refs
