#pragma once

// The `LetterIndexBar` of the dialing codes, city area codes, emergency numbers and country codes
// screens: nine cells of letters below the list, and the jump a tap on one of them makes.

#include "refs/ScreenRect.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mx::refs {

struct LetterCell {
  std::u16string_view label;    // drawn in the cell
  std::u16string_view letters;  // searched, in this order
};

inline constexpr std::size_t kLetterCellCount = 9;

inline constexpr std::array<LetterCell, kLetterCellCount> kLetterCells{{
    {u"#ab", u"0123456789ab"},
    {u"cde", u"cde"},
    {u"fgh", u"fgh"},
    {u"ijk", u"ijk"},
    {u"lmn", u"lmn"},
    {u"opq", u"opq"},
    {u"rst", u"rst"},
    {u"uvw", u"uvw"},
    {u"xyz", u"xyz"},
}};

// The rows of the list the jump searches, as its screen shows them.
class LetterJumpList {
 public:
  virtual ~LetterJumpList() = default;
  virtual int ItemCount() const = 0;
  // The column-0 text of a row, 0 to ItemCount() - 1.
  virtual std::u16string_view ItemText(int item) const = 0;
  // The selected row, if any.
  virtual std::optional<int> SelectedItem() const = 0;
};

// The row a tap on the cell selects. The letters of the cell are tried in order, from the one
// after the selected row's first letter (ignoring case) and from the first when that is the
// cell's last letter or not one of its letters; each is looked for from the top of the list, as
// the first letter of a row (ignoring case). Nothing when no letter from there on begins a row, or
// for a cell outside 0 to 8: the screen then only gives the list the focus.
std::optional<int> LetterJump(const LetterJumpList& list, int cell);

// The same over the texts of a list, in list order.
std::optional<int> LetterJump(std::span<const std::u16string_view> items, std::optional<int> selected, int cell);

// The width of one cell: the bar's width / 9. A bar narrower than 9 pixels has cells of width 0,
// which it neither paints nor answers taps on.
constexpr int LetterCellWidth(int barWidth) { return barWidth > 0 ? barWidth / static_cast<int>(kLetterCellCount) : 0; }

// The nine cells of a bar of that size, left to right, for painting: each cell's width, the
// last reaching the bar's right edge. None when the cells have no width.
std::vector<ScreenRect> LetterCellRects(ScreenSize bar);

// The cell under a point of the bar (client coordinates): the painted cell it lies in. Nothing
// when the point lies outside the bar or the cells have no width.
std::optional<int> LetterCellAt(ScreenSize bar, int x, int y);

// A tap on the bar: the pen goes down at one point and is lifted at another. The tap picks the
// cell where the pen is lifted, and only when it went down on the bar too.
class LetterBarTap {
 public:
  void Press(ScreenSize bar, int x, int y) { pressed_ = LetterCellAt(bar, x, y).has_value(); }
  // The cell to post to the screen, if any; the tap is over either way.
  std::optional<int> Release(ScreenSize bar, int x, int y);

 private:
  bool pressed_ = false;
};

}  // namespace mx::refs
