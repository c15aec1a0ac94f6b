#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mx::refs {

// The text of one data file, kept by the rows read from it: their texts are views into it, so a
// file costs one text, not one string a field. The text never changes or moves and copies share
// it, so the views stay valid while the rows' holder, or any copy of it, lives.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::u16string text)
      : text_(std::make_shared<const std::u16string>(std::move(text))) {}

  std::u16string_view View() const { return text_ ? std::u16string_view(*text_) : std::u16string_view(); }

 private:
  std::shared_ptr<const std::u16string> text_;
};

}  // namespace mx::refs
