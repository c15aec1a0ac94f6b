#pragma once

// The rows and columns behind a list view control, as a flat model with one row per item: the
// texts, item data and image index of every row, the heading and alignment of every column.
//
// Rows appended at the end wait, unannounced, until Announce tells the views about all of them
// at once: filling a list costs a vector append a row, not a model signal. Everything that asks
// the view about rows (painting, input, selection, scrolling) announces first. An insertion
// anywhere else, a removal and a change of columns announce what waits and then tell the views
// at once.
//
// The views always see at least one column: with none, one of width 0 carries the rows, so that
// a list whose columns are all deleted keeps its items and has no columns.

#include "platform/qt/Collation.h"
#include "platform/qt/Messages.h"
#include "platform/qt/RowOrder.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace mx::platform {

// LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER: how a column's heading and cells are aligned.
enum class ColumnAlignment { Left, Right, Center };
Qt::Alignment AlignmentOf(ColumnAlignment alignment);  // horizontal only

class ListViewModel final : public QAbstractTableModel {
 public:
  struct Column {
    QString title;
    ColumnAlignment alignment = ColumnAlignment::Left;
  };
  // The texts of callback rows, by row and column.
  using TextSource = std::function<QString(int row, int column)>;

  using QAbstractTableModel::QAbstractTableModel;

  int Count() const { return static_cast<int>(order_.Size()); }
  bool Has(int row) const { return row >= 0 && row < Count(); }
  void Reserve(int count);

  // Inserts a row at position (clamped to the rows); returns where it went. Rows from the
  // announced ones on wait for Announce. A callback row's texts come from the text source.
  int Insert(int position, QStringView text, int image, bool callback);
  // Inserts a row of that text in ascending order, after every row that is not greater; returns
  // where it went.
  int InsertSorted(QStringView text, int image);
  void Remove(int row);
  void Clear();
  void Announce();

  // A cell's text as shown, empty outside the rows and columns. A stored text shares the
  // model's characters: use it, or copy it, before the model next changes.
  QString CellText(int row, int column) const;
  // Column 0 always takes the item's text; a subitem needs its column.
  void SetCellText(int row, int column, QStringView text);
  LParam Data(int row) const { return items_[order_[static_cast<std::size_t>(row)]].data; }
  void SetData(int row, LParam data) { items_[order_[static_cast<std::size_t>(row)]].data = data; }
  int Image(int row) const { return items_[order_[static_cast<std::size_t>(row)]].image; }
  void SetTextSource(TextSource source) { textSource_ = std::move(source); }

  int Columns() const { return static_cast<int>(columns_.size()); }
  const Column& ColumnAt(int column) const { return columns_[static_cast<std::size_t>(column)]; }
  int InsertColumn(int index, QString title, ColumnAlignment alignment);
  bool RemoveColumn(int column);

  // QAbstractTableModel.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Where a text lies in characters_.
  struct Cell {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Item {
    LParam data = 0;
    int image = -1;
    bool callback = false;
  };

  Cell Store(QStringView text);
  // The text of the row in that slot (the row's own position for a callback row's).
  QString TextAt(int row, std::uint32_t slot, int column) const;
  void Forget(const Cell& cell) { unused_ += cell.length; }
  // Copies what is still used to new storage in row order once most of it is unused.
  void CompactIfWasteful();

  // Where a row of that text and key goes in ascending order.
  int SortedPosition(QStringView text, std::span<const std::uint8_t> key);
  // The sort key of the row in that slot, made on its first search; none for a callback row,
  // whose text may change with its position, or a text that is not plain while the keys are.
  std::optional<std::span<const std::uint8_t>> KeyOf(std::uint32_t slot);
  void ForgetKey(std::uint32_t slot);
  // Drops every key, to be made again as searches need them, plain ones first: when the item
  // texts move to other slots or columns, or a text that is not plain needs the collator's keys.
  void ForgetKeys();
  void UseCollatorKeys();

  // Rows are stored in slots that never move; order_ holds each row's slot, so that an
  // insertion or removal costs a walk down its tree, and every text is a piece of one array.
  std::vector<char16_t> characters_;
  std::vector<Item> items_;               // by slot
  std::vector<std::vector<Cell>> cells_ = std::vector<std::vector<Cell>>(1);  // by column (the item texts at least), then slot
  RowOrder order_;                        // the slot of each row, in list order
  std::size_t unused_ = 0;                // characters of texts replaced or removed
  // The item texts' sort keys, for the searches of a sorted list, which compare bytes instead of
  // asking the collator: where each slot's lies in keyBytes_ (kNoKey until made). Empty in a list
  // that is not sorted.
  static constexpr Cell kNoKey{std::numeric_limits<std::uint32_t>::max(), 0};
  std::vector<std::uint8_t> keyBytes_;
  std::vector<Cell> keys_;
  std::size_t unusedKeyBytes_ = 0;
  // Plain keys while every text keyed is plain; the collator's from the first one that is not.
  SortKeyKind keyKind_ = SortKeyKind::Plain;
  bool collatorKeysNeeded_ = false;       // a row's text was found not plain during a search
  std::vector<std::uint8_t> probe_;       // the key of the text being inserted
  std::vector<Column> columns_;
  int announced_ = 0;  // the rows the views know of: the first ones
  TextSource textSource_;
};

}  // namespace mx::platform
