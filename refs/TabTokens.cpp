#include "refs/TabTokens.h"

#include "shared/text/CharWords.h"

namespace mx::refs {

std::optional<std::u16string_view> TabTokens::Next() {
  const char16_t* p = rest_.data();
  const char16_t* const end = p + rest_.size();
  while (p != end && *p == u'\t') ++p;
  if (p == end) {
    rest_ = {};
    return std::nullopt;
  }
  const char16_t* const start = p;
  p = FindChar(p, end, u'\t');
  rest_ = std::u16string_view(p, static_cast<std::size_t>(end - p));
  return std::u16string_view(start, static_cast<std::size_t>(p - start));
}

}  // namespace mx::refs
