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

#include "platform/qt/Messages.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

namespace mx::platform {

// LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER: how a column's heading and cells are aligned.
enum class ColumnAlignment { Left, Right, Center };
Qt::Alignment AlignmentOf(ColumnAlignment alignment);  // horizontal only

class ListViewModel final : public QAbstractTableModel {
 public:
  struct Row {
    std::vector<QString> texts;  // [0] the item's own text, then its subitems' in column order
    LParam data = 0;
    int image = -1;
    bool callback = false;       // the texts are asked for whenever they are shown
  };
  struct Column {
    QString title;
    ColumnAlignment alignment = ColumnAlignment::Left;
  };
  // The texts of callback rows, by row and column.
  using TextSource = std::function<QString(int row, int column)>;

  using QAbstractTableModel::QAbstractTableModel;

  int Count() const { return static_cast<int>(rows_.size()); }
  const Row& At(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  bool Has(int row) const { return row >= 0 && row < Count(); }
  void Reserve(int count);

  // Inserts a row at position (clamped to the rows); returns where it went. Rows from the
  // announced ones on wait for Announce.
  int Insert(int position, QString text, int image, bool callback);
  // Where a row of that text goes in ascending order: after every row that is not greater.
  int SortedPosition(QStringView text) const;
  void Remove(int row);
  void Clear();
  void Announce();

  // A cell's text as shown; empty outside the rows and columns.
  QString CellText(int row, int column) const;
  // Column 0 always takes the item's text; a subitem needs its column.
  void SetCellText(int row, int column, QString text);
  void SetData(int row, LParam data) { rows_[static_cast<std::size_t>(row)].data = data; }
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
  std::vector<Row> rows_;
  std::vector<Column> columns_;
  int announced_ = 0;  // the rows the views know of: the first ones
  TextSource textSource_;
};

}  // namespace mx::platform
