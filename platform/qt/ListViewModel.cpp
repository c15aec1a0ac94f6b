#include "platform/qt/ListViewModel.h"

#include "platform/qt/Collation.h"

#include <algorithm>

namespace mx::platform {
Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::Left: return Qt::AlignLeft;
    case ColumnAlignment::Right: return Qt::AlignRight;
    case ColumnAlignment::Center: return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

void ListViewModel::Reserve(int count) {
  if (count > 0) rows_.reserve(static_cast<std::size_t>(count));
}

int ListViewModel::Insert(int position, QString text, int image, bool callback) {
  position = std::clamp(position, 0, Count());
  Row row{.texts = {}, .image = image, .callback = callback};
  row.texts.reserve(static_cast<std::size_t>(std::max(1, Columns())));
  row.texts.push_back(std::move(text));
  if (position >= announced_) {
    // The views know none of the rows from here on.
    rows_.insert(rows_.begin() + position, std::move(row));
    return position;
  }
  Announce();
  beginInsertRows(QModelIndex(), position, position);
  rows_.insert(rows_.begin() + position, std::move(row));
  announced_ = Count();
  endInsertRows();
  return position;
}

int ListViewModel::SortedPosition(QStringView text) const {
  // Files are mostly in order already: a row that goes last needs one comparison.
  if (rows_.empty() || CompareTextNoCase(CellText(Count() - 1, 0), text) <= 0) return Count();
  int first = 0;
  int last = Count() - 1;  // greater than text
  while (first < last) {
    const int middle = first + (last - first) / 2;
    if (CompareTextNoCase(CellText(middle, 0), text) <= 0) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return first;
}

void ListViewModel::Remove(int row) {
  if (!Has(row)) return;
  Announce();
  beginRemoveRows(QModelIndex(), row, row);
  rows_.erase(rows_.begin() + row);
  announced_ = Count();
  endRemoveRows();
}

void ListViewModel::Clear() {
  beginResetModel();
  rows_.clear();
  announced_ = 0;
  endResetModel();
}

void ListViewModel::Announce() {
  if (announced_ == Count()) return;
  beginInsertRows(QModelIndex(), announced_, Count() - 1);
  announced_ = Count();
  endInsertRows();
}

QString ListViewModel::CellText(int row, int column) const {
  if (!Has(row) || column < 0 || column >= std::max(1, Columns())) return {};
  const Row& item = At(row);
  if (item.callback) return textSource_ ? textSource_(row, column) : QString();
  const auto at = static_cast<std::size_t>(column);
  return at < item.texts.size() ? item.texts[at] : QString();
}

void ListViewModel::SetCellText(int row, int column, QString text) {
  if (!Has(row) || column < 0 || column >= std::max(1, Columns())) return;
  std::vector<QString>& texts = rows_[static_cast<std::size_t>(row)].texts;
  const auto at = static_cast<std::size_t>(column);
  if (at >= texts.size()) texts.resize(at + 1);
  texts[at] = std::move(text);
  if (row < announced_) emit dataChanged(index(row, column), index(row, column));
}

int ListViewModel::InsertColumn(int index, QString title, ColumnAlignment alignment) {
  index = std::clamp(index, 0, Columns());
  Column column{.title = std::move(title), .alignment = alignment};
  if (columns_.empty()) {
    // The views' one column becomes the first real one; the rows keep their texts in it.
    columns_.push_back(std::move(column));
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return 0;
  }
  Announce();
  beginInsertColumns(QModelIndex(), index, index);
  columns_.insert(columns_.begin() + index, std::move(column));
  // Every text stays in its column: those at and after index move one to the right.
  for (Row& row : rows_) {
    if (row.texts.size() > static_cast<std::size_t>(index)) row.texts.insert(row.texts.begin() + index, QString());
  }
  endInsertColumns();
  return index;
}

bool ListViewModel::RemoveColumn(int column) {
  if (column < 0 || column >= Columns()) return false;
  Announce();
  const bool last = Columns() == 1;
  if (!last) beginRemoveColumns(QModelIndex(), column, column);
  columns_.erase(columns_.begin() + column);
  // The column's texts go with it; those after it move one to the left.
  for (Row& row : rows_) {
    if (row.texts.size() > static_cast<std::size_t>(column)) row.texts.erase(row.texts.begin() + column);
  }
  if (!last) {
    endRemoveColumns();
    return true;
  }
  // The views keep their one column, now without a heading or texts.
  emit headerDataChanged(Qt::Horizontal, 0, 0);
  if (announced_ > 0) emit dataChanged(index(0, 0), index(announced_ - 1, 0));
  return true;
}

int ListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announced_; }

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(1, Columns());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return CellText(index.row(), index.column());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= Columns()) return {};
  if (role == Qt::DisplayRole) return ColumnAt(section).title;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(AlignmentOf(ColumnAt(section).alignment) | Qt::AlignVCenter);
  }
  return {};
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace mx::platform
