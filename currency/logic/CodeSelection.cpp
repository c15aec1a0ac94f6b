#include "currency/logic/CodeSelection.h"

#include <algorithm>

namespace mx::currency {
namespace {

std::u16string_view DefaultCode(std::u16string_view defaults, int index) {
  const std::size_t start = static_cast<std::size_t>(index) * kCodeLength;
  return start < defaults.size() ? defaults.substr(start, kCodeLength) : std::u16string_view();
}

}  // namespace

std::u16string_view FieldText(std::span<const char16_t> field) {
  const auto end = std::find(field.begin(), field.end(), u'\0');
  return std::u16string_view(field.data(), static_cast<std::size_t>(end - field.begin()));
}

void StoreFieldText(std::u16string_view text, std::span<char16_t> field) {
  if (field.empty()) return;
  const std::size_t length = std::min(text.size(), field.size() - 1);
  std::copy_n(text.begin(), length, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), u'\0');
}

SelectionCodes ReadSelection(std::span<const char16_t> field, std::u16string_view defaults) {
  const std::u16string_view text = FieldText(field);
  SelectionCodes codes;
  for (int i = 0; i < kSelectionCodes; ++i) {
    const std::size_t start = static_cast<std::size_t>(i) * kCodeLength;
    const bool whole = start + kCodeLength <= text.size();
    codes[i] = std::u16string(whole ? text.substr(start, kCodeLength) : DefaultCode(defaults, i));
  }
  return codes;
}

void StoreSelection(const SelectionCodes& codes, std::u16string_view defaults, std::span<char16_t> field) {
  std::u16string text;
  for (int i = 0; i < kSelectionCodes; ++i) {
    const std::u16string_view code = codes[i];
    text += code.size() >= kCodeLength ? code.substr(0, kCodeLength) : DefaultCode(defaults, i);
  }
  StoreFieldText(text, field);
}

}  // namespace mx::currency
