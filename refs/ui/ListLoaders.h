#pragma once

// The loaders that fill a reference screen's list view from the data-file readers, and the
// columns they and the screens insert. Every loader fills with the list's redrawing off, and a
// file that cannot be read leaves the list as it found it, without a message.

#include "refs/ColumnSpec.h"
#include "refs/FixedColumnFile.h"
#include "refs/TableFiles.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {
class ComboControl;
class ListViewControl;
}

namespace mx::refs {

// The device widths of a `column spec` on this screen: its Rest column takes shareWidth (the
// screen's width) less a vertical scroll bar less the other columns, and sample texts are
// measured in the list's font.
std::vector<int> ColumnWidthsFor(const platform::ListViewControl& list, std::span<const ColumnSpec> columns,
                                 int shareWidth);

// Appends the columns given (`ColumnSpec`s) with their widths and alignments, and with the headings
// given (empty headings for those not given).
void InsertColumns(platform::ListViewControl& list, std::span<const ColumnSpec> columns, int shareWidth,
                   std::span<const std::u16string_view> headings = {});

// The list's redrawing off for the scope: it paints once, filled.
class ListRedrawOff {
 public:
  explicit ListRedrawOff(platform::ListViewControl& list);
  ~ListRedrawOff();
  ListRedrawOff(const ListRedrawOff&) = delete;
  ListRedrawOff& operator=(const ListRedrawOff&) = delete;

 private:
  platform::ListViewControl& list_;
};

// Fills a sorted list that has no rows in the list's own order: appendRow(i) appends row i, whose
// column-0 text is texts[i], and is called for each row in that order. The texts are put in order
// once, rows of equal texts as they come, so that the list need not look for each row's place.
void AppendInListOrder(platform::ListViewControl& list, std::span<const std::u16string_view> texts,
                       const std::function<void(std::size_t row)>& appendRow);

// The sheet switch's clearing: every item, then every column.
void DeleteItemsAndColumns(platform::ListViewControl& list);

// The fixed-column loader: each line of the layout's file in the data folder as an item, its
// name in column 0 and its code text in column 1 (the list has its columns), with the code's
// leading integer as item data where the layout says so. The list gets the layout's item count
// hint first. False when the file cannot be read.
bool LoadFixedColumnList(platform::ListViewControl& list, const FixedColumnLayout& layout);

// The header-line table loader, on a list without items or columns: a column for each of the
// file's columns with the heading of its first line and its `ColumnSpec`'s width and alignment (column 0
// always left-aligned), then a row for each further line. False when the file cannot be read,
// leaving the list without columns.
bool LoadHeaderLineTable(platform::ListViewControl& list, const HeaderLineFile& file, int shareWidth);

// "WedAnni.dat" on a list without items or columns: three left-aligned columns headed by the
// first line's fields, then a row for each further line, its first field the item's text and
// its second and third the subitems' (further fields have no column). False when the file
// cannot be read, leaving the list without columns.
bool LoadAnniversaryTable(platform::ListViewControl& list);

}  // namespace mx::refs
