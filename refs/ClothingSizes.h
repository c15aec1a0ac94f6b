#pragma once

// The eleven clothing size tables, built into the program: one sheet each of the clothing sizes
// screen, in the order of its combo box.

#include <cstddef>
#include <span>
#include <string_view>

namespace mx::refs {

// One sheet: its column headings and widths (96-dpi pixels, shown as scaled(width), all columns
// left-aligned) and its cells row by row. An empty cell shows nothing.
struct SizeTable {
  std::span<const std::u16string_view> headings;
  std::span<const int> widths;
  std::span<const std::u16string_view> cells;  // headings.size() a row

  std::size_t Columns() const { return headings.size(); }
  std::size_t Rows() const { return Columns() == 0 ? 0 : cells.size() / Columns(); }
};

inline constexpr int kSizeSheetCount = 11;
// The width a lookup gives for a sheet or column that does not exist.
inline constexpr int kSizeDefaultWidth = 50;

// The sheets, 0 to kSizeSheetCount - 1.
std::span<const SizeTable> SizeTables();

// The size table lookup. A sheet outside 0 to 10 has no columns and no rows; a heading or cell
// outside the sheet is empty, and a width outside it kSizeDefaultWidth. A screen asks about the
// sheet it loaded, so whatever its combo box shows meanwhile, no lookup leaves that sheet.
int SizeColumnCount(int sheet);
int SizeRowCount(int sheet);
std::u16string_view SizeHeading(int sheet, int column);
int SizeColumnWidth(int sheet, int column);
std::u16string_view SizeCell(int sheet, int row, int column);

}  // namespace mx::refs
