#include "refs/LetterIndex.h"

#include <algorithm>

namespace mx::refs {

namespace {

// The cells hold digits and lower-case ASCII letters only, so ASCII folding is all the
// comparison needs.
constexpr char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool BeginsWith(std::u16string_view text, char16_t letter) {
  return !text.empty() && FoldAscii(text.front()) == letter;
}

class TextList : public LetterJumpList {
 public:
  TextList(std::span<const std::u16string_view> items, std::optional<int> selected) : items_(items), selected_(selected) {}
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  std::u16string_view ItemText(int item) const override { return items_[static_cast<std::size_t>(item)]; }
  std::optional<int> SelectedItem() const override { return selected_; }

 private:
  std::span<const std::u16string_view> items_;
  std::optional<int> selected_;
};

}  // namespace

std::optional<int> LetterJump(const LetterJumpList& list, int cell) {
  if (cell < 0 || cell >= static_cast<int>(kLetterCellCount)) return std::nullopt;
  const std::u16string_view letters = kLetterCells[static_cast<std::size_t>(cell)].letters;
  const int count = list.ItemCount();
  std::size_t start = 0;
  if (std::optional<int> selected = list.SelectedItem(); selected && *selected >= 0 && *selected < count) {
    const std::u16string_view text = list.ItemText(*selected);
    if (!text.empty()) {
      const std::size_t at = letters.find(FoldAscii(text.front()));
      if (at != std::u16string_view::npos) start = at + 1 == letters.size() ? 0 : at + 1;
    }
  }
  for (std::size_t i = start; i < letters.size(); ++i) {
    for (int item = 0; item < count; ++item) {
      if (BeginsWith(list.ItemText(item), letters[i])) return item;
    }
  }
  return std::nullopt;
}

std::optional<int> LetterJump(std::span<const std::u16string_view> items, std::optional<int> selected, int cell) {
  return LetterJump(TextList(items, selected), cell);
}

std::vector<ScreenRect> LetterCellRects(ScreenSize bar) {
  const int w = LetterCellWidth(bar.width);
  if (w == 0) return {};
  std::vector<ScreenRect> cells;
  cells.reserve(kLetterCellCount);
  for (int k = 0; k < static_cast<int>(kLetterCellCount); ++k) {
    const bool last = k + 1 == static_cast<int>(kLetterCellCount);
    cells.push_back({k * w, 0, last ? bar.width - k * w : w, std::max(0, bar.height)});
  }
  return cells;
}

std::optional<int> LetterCellAt(ScreenSize bar, int x, int y) {
  const int w = LetterCellWidth(bar.width);
  if (w == 0 || x < 0 || y < 0 || x >= bar.width || y >= bar.height) return std::nullopt;
  // The last cell reaches the right edge, so a tap there picks it as its painting shows it.
  return std::min(x / w, static_cast<int>(kLetterCellCount) - 1);
}

std::optional<int> LetterBarTap::Release(ScreenSize bar, int x, int y) {
  const bool pressed = pressed_;
  pressed_ = false;
  if (!pressed) return std::nullopt;
  return LetterCellAt(bar, x, y);
}

}  // namespace mx::refs
