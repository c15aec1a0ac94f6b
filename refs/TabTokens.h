#pragma once

#include <optional>
#include <string_view>

namespace mx::refs {

// Splits a line at tabs as the platform's string tokeniser does: a run of tabs is one
// separator and leading tabs are skipped, so a field is never empty.
class TabTokens {
 public:
  explicit TabTokens(std::u16string_view line) : rest_(line) {}
  // The next field, or nothing when the line has no more.
  std::optional<std::u16string_view> Next();

 private:
  std::u16string_view rest_;
};

}  // namespace mx::refs
