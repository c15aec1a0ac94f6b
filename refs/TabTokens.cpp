#include "refs/TabTokens.h"

namespace mx::refs {

std::optional<std::u16string_view> TabTokens::Next() {
  std::size_t start = rest_.find_first_not_of(u'\t');
  if (start == std::u16string_view::npos) {
    rest_ = {};
    return std::nullopt;
  }
  rest_.remove_prefix(start);
  std::size_t end = rest_.find(u'\t');
  std::u16string_view field = rest_.substr(0, end);
  rest_.remove_prefix(field.size());
  return field;
}

}  // namespace mx::refs
