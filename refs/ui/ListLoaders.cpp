#include "refs/ui/ListLoaders.h"

#include "refs/Anniversaries.h"
#include "refs/DataFolder.h"
#include "refs/HeaderLineTable.h"
#include "refs/ListColumns.h"

#include "platform/qt/Collation.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QFontMetrics>

namespace mx::refs {
namespace {

platform::ColumnAlignment AlignmentOf(ColumnAlign align) {
  return align == ColumnAlign::Right ? platform::ColumnAlignment::Right : platform::ColumnAlignment::Left;
}

}  // namespace

ListRedrawOff::ListRedrawOff(platform::ListViewControl& list) : list_(list) { list_.SetRedraw(false); }

ListRedrawOff::~ListRedrawOff() { list_.SetRedraw(true); }

std::vector<int> ColumnWidthsFor(const platform::ListViewControl& list, std::span<const ColumnSpec> columns,
                                 int shareWidth) {
  const QFontMetrics metrics(list.font());
  return ColumnPixelWidths(
      columns,
      {.dpiX = platform::ScreenDensity().x, .shareWidth = shareWidth,
       .scrollBarWidth = platform::VerticalScrollBarWidth()},
      [&metrics](std::u16string_view text) { return metrics.horizontalAdvance(platform::ToQString(text)); });
}

void InsertColumns(platform::ListViewControl& list, std::span<const ColumnSpec> columns, int shareWidth,
                   std::span<const std::u16string_view> headings) {
  const std::vector<int> widths = ColumnWidthsFor(list, columns, shareWidth);
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const std::u16string_view heading = k < headings.size() ? headings[k] : std::u16string_view();
    list.InsertColumn(list.ColumnCount(), heading, widths[k], AlignmentOf(columns[k].align));
  }
}

void AppendInListOrder(platform::ListViewControl& list, std::span<const std::u16string_view> texts,
                       const std::function<void(std::size_t row)>& appendRow) {
  std::vector<QStringView> views;
  views.reserve(texts.size());
  for (std::u16string_view text : texts) views.emplace_back(text.data(), static_cast<qsizetype>(text.size()));
  const std::vector<std::size_t> order = platform::OrderNoCase(views);
  const bool sorted = list.IsSorted();
  list.SetSorted(false);
  list.SetItemCountHint(list.ItemCount() + static_cast<int>(texts.size()));
  for (const std::size_t row : order) appendRow(row);
  list.SetSorted(sorted);
}

void DeleteItemsAndColumns(platform::ListViewControl& list) {
  list.DeleteAllItems();
  while (list.ColumnCount() > 0) list.DeleteColumn(0);
}

bool LoadFixedColumnList(platform::ListViewControl& list, const FixedColumnLayout& layout) {
  const std::optional<FixedColumnList> file = ReadFixedColumnFile(DataFilePath(layout.fileName), layout);
  if (!file) return false;
  ListRedrawOff redrawOff(list);
  list.SetItemCountHint(static_cast<int>(layout.itemCountHint));
  for (const FixedColumnRow& row : file->rows) {
    const int item = list.InsertItem(list.ItemCount(), row.name);
    list.SetItemText(item, 1, row.code);
    if (layout.codeAsItemData) list.SetItemData(item, row.itemData);
  }
  return true;
}

bool LoadHeaderLineTable(platform::ListViewControl& list, const HeaderLineFile& file, int shareWidth) {
  const std::optional<HeaderLineTable> table = ReadHeaderLineTable(DataFilePath(file.fileName), file.columns.size());
  if (!table) return false;
  ListRedrawOff redrawOff(list);
  // A file without a line has no headings, and its list no columns.
  if (table->headings.empty()) return true;
  const std::vector<int> widths = ColumnWidthsFor(list, file.columns, shareWidth);
  for (std::size_t k = 0; k < file.columns.size(); ++k) {
    const ColumnAlign align = k == 0 ? ColumnAlign::Left : file.columns[k].align;
    list.InsertColumn(static_cast<int>(k), table->headings[k], widths[k], AlignmentOf(align));
  }
  list.SetItemCountHint(static_cast<int>(table->rows.size()));
  for (const std::vector<std::u16string_view>& row : table->rows) {
    const int item = list.InsertItem(list.ItemCount(), row.front());
    for (std::size_t k = 1; k < row.size(); ++k) list.SetItemText(item, static_cast<int>(k), row[k]);
  }
  return true;
}

bool LoadAnniversaryTable(platform::ListViewControl& list) {
  const std::optional<AnniversaryTable> table = ReadAnniversaryTable(DataFilePath(kAnniversariesFileName));
  if (!table) return false;
  ListRedrawOff redrawOff(list);
  if (table->headings.empty()) return true;
  InsertColumns(list, list_columns::kAnniversaries, 0, table->headings);
  list.SetItemCountHint(static_cast<int>(table->rows.size()));
  for (const std::vector<std::u16string_view>& fields : table->rows) {
    const int item = list.InsertItem(list.ItemCount(), fields.front());
    // The list has three columns: further fields have none to show in.
    for (std::size_t k = 1; k < fields.size() && k < kAnniversaryColumns; ++k) {
      list.SetItemText(item, static_cast<int>(k), fields[k]);
    }
  }
  return true;
}

}  // namespace mx::refs
