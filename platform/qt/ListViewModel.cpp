#include "platform/qt/ListViewModel.h"

#include <algorithm>
#include <limits>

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
  if (count <= 0) return;
  const auto rows = static_cast<std::size_t>(count);
  items_.reserve(rows);
  order_.Reserve(rows);
  for (std::vector<Cell>& column : cells_) column.reserve(rows);
}

ListViewModel::Cell ListViewModel::Store(QStringView text) {
  const std::size_t offset = characters_.size();
  const auto length = static_cast<std::size_t>(text.size());
  // Offsets are 32 bits: a list of more than four thousand million characters drops the rest.
  if (offset + length > std::numeric_limits<std::uint32_t>::max()) return {};
  const auto* first = reinterpret_cast<const char16_t*>(text.utf16());
  characters_.insert(characters_.end(), first, first + length);
  return {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)};
}

int ListViewModel::Insert(int position, QStringView text, int image, bool callback) {
  position = std::clamp(position, 0, Count());
  const auto slot = static_cast<std::uint32_t>(items_.size());
  items_.push_back({.image = image, .callback = callback});
  for (std::vector<Cell>& column : cells_) column.emplace_back();
  if (!callback) cells_.front().back() = Store(text);
  if (position >= announced_) {
    // The views know none of the rows from here on.
    order_.Insert(static_cast<std::size_t>(position), slot);
    return position;
  }
  Announce();
  beginInsertRows(QModelIndex(), position, position);
  order_.Insert(static_cast<std::size_t>(position), slot);
  announced_ = Count();
  endInsertRows();
  return position;
}

int ListViewModel::InsertSorted(QStringView text, int image) {
  // Files are mostly in order already: a row that goes last needs one comparison, and no key.
  if (Count() == 0 || CompareTextNoCase(CellText(Count() - 1, 0), text) <= 0) {
    return Insert(Count(), text, image, false);
  }
  // The new row's key is made once: the search's, then the row's own.
  if (collatorKeysNeeded_) UseCollatorKeys();
  probe_.clear();
  if (!AppendSortKeyNoCase(text, keyKind_, probe_)) {
    UseCollatorKeys();
    AppendSortKeyNoCase(text, keyKind_, probe_);
  }
  const int row = Insert(SortedPosition(text, probe_), text, image, false);
  const std::uint32_t slot = order_[static_cast<std::size_t>(row)];
  if (keyBytes_.size() + probe_.size() <= kNoKey.offset) {
    keys_.resize(items_.size(), kNoKey);
    keys_[slot] = {static_cast<std::uint32_t>(keyBytes_.size()), static_cast<std::uint32_t>(probe_.size())};
    keyBytes_.insert(keyBytes_.end(), probe_.begin(), probe_.end());
  }
  return row;
}

int ListViewModel::SortedPosition(QStringView text, std::span<const std::uint8_t> key) {
  return static_cast<int>(order_.PartitionPoint([&](std::size_t row, std::uint32_t slot) {
    if (const auto rowKey = KeyOf(slot)) return CompareSortKeys(*rowKey, key) > 0;
    return CompareTextNoCase(TextAt(static_cast<int>(row), slot, 0), text) > 0;
  }));
}

std::optional<std::span<const std::uint8_t>> ListViewModel::KeyOf(std::uint32_t slot) {
  if (items_[slot].callback) return std::nullopt;
  if (keys_.size() <= slot) keys_.resize(items_.size(), kNoKey);
  Cell& key = keys_[slot];
  if (key.offset == kNoKey.offset) {
    const std::size_t offset = keyBytes_.size();
    const std::optional<std::size_t> length = AppendSortKeyNoCase(TextAt(0, slot, 0), keyKind_, keyBytes_);
    if (!length) {
      // Compared by its text for now; the next search makes the collator's keys.
      collatorKeysNeeded_ = true;
      return std::nullopt;
    }
    // Offsets are 32 bits: past them, a row is compared by its text.
    if (offset + *length > kNoKey.offset) {
      keyBytes_.resize(offset);
      return std::nullopt;
    }
    key = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(*length)};
  }
  return std::span<const std::uint8_t>(keyBytes_.data() + key.offset, key.length);
}

void ListViewModel::ForgetKey(std::uint32_t slot) {
  if (slot >= keys_.size() || keys_[slot].offset == kNoKey.offset) return;
  unusedKeyBytes_ += keys_[slot].length;
  keys_[slot] = kNoKey;
  // Keys are made again as searches need them: once most are unused, all go.
  if (unusedKeyBytes_ > 65536 && unusedKeyBytes_ * 2 > keyBytes_.size()) ForgetKeys();
}

void ListViewModel::ForgetKeys() {
  keyBytes_.clear();
  keys_.clear();
  unusedKeyBytes_ = 0;
  keyKind_ = SortKeyKind::Plain;
  collatorKeysNeeded_ = false;
}

void ListViewModel::UseCollatorKeys() {
  ForgetKeys();
  keyKind_ = SortKeyKind::Collator;
}

void ListViewModel::Remove(int row) {
  if (!Has(row)) return;
  Announce();
  beginRemoveRows(QModelIndex(), row, row);
  const std::uint32_t slot = order_[static_cast<std::size_t>(row)];
  for (const std::vector<Cell>& column : cells_) Forget(column[slot]);
  ForgetKey(slot);
  order_.Erase(static_cast<std::size_t>(row));
  announced_ = Count();
  endRemoveRows();
  CompactIfWasteful();
}

void ListViewModel::Clear() {
  beginResetModel();
  characters_.clear();
  items_.clear();
  for (std::vector<Cell>& column : cells_) column.clear();
  order_.Clear();
  unused_ = 0;
  ForgetKeys();
  announced_ = 0;
  endResetModel();
}

void ListViewModel::Announce() {
  if (announced_ == Count()) return;
  beginInsertRows(QModelIndex(), announced_, Count() - 1);
  announced_ = Count();
  endInsertRows();
}

void ListViewModel::CompactIfWasteful() {
  // Rows removed from the list leave their slots behind too; both are dropped here.
  const std::size_t removedRows = items_.size() - order_.Size();
  if (!(unused_ > 65536 && unused_ * 2 > characters_.size()) && !(removedRows > 1024 && removedRows > order_.Size())) {
    return;
  }
  std::vector<char16_t> characters;
  characters.reserve(characters_.size() - unused_);
  std::vector<Item> items;
  items.reserve(order_.Size());
  std::vector<std::vector<Cell>> cells(cells_.size());
  for (std::vector<Cell>& column : cells) column.reserve(order_.Size());
  for (const std::uint32_t slot : order_.Slots()) {
    items.push_back(items_[slot]);
    for (std::size_t c = 0; c < cells_.size(); ++c) {
      const Cell old = cells_[c][slot];
      cells[c].push_back({static_cast<std::uint32_t>(characters.size()), old.length});
      characters.insert(characters.end(), characters_.begin() + old.offset,
                        characters_.begin() + old.offset + old.length);
    }
  }
  characters_ = std::move(characters);
  items_ = std::move(items);
  cells_ = std::move(cells);
  order_.AssignInOrder(order_.Size());
  unused_ = 0;
  ForgetKeys();
}

QString ListViewModel::CellText(int row, int column) const {
  if (!Has(row) || column < 0 || column >= std::max(1, Columns())) return {};
  return TextAt(row, order_[static_cast<std::size_t>(row)], column);
}

QString ListViewModel::TextAt(int row, std::uint32_t slot, int column) const {
  if (items_[slot].callback) return textSource_ ? textSource_(row, column) : QString();
  const Cell cell = cells_[static_cast<std::size_t>(column)][slot];
  return QString::fromRawData(reinterpret_cast<const QChar*>(characters_.data() + cell.offset),
                              static_cast<qsizetype>(cell.length));
}

void ListViewModel::SetCellText(int row, int column, QStringView text) {
  if (!Has(row) || column < 0 || column >= std::max(1, Columns())) return;
  const std::uint32_t slot = order_[static_cast<std::size_t>(row)];
  Cell& cell = cells_[static_cast<std::size_t>(column)][slot];
  if (static_cast<std::size_t>(text.size()) <= cell.length) {
    // A text no longer than the one it replaces takes its place.
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), characters_.begin() + cell.offset);
    unused_ += cell.length - static_cast<std::size_t>(text.size());
    cell.length = static_cast<std::uint32_t>(text.size());
  } else {
    Forget(cell);
    cell = Store(text);
  }
  if (column == 0) ForgetKey(slot);
  if (row < announced_) emit dataChanged(index(row, column), index(row, column));
  CompactIfWasteful();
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
  cells_.insert(cells_.begin() + index, std::vector<Cell>(items_.size()));
  if (index == 0) ForgetKeys();
  endInsertColumns();
  return index;
}

bool ListViewModel::RemoveColumn(int column) {
  if (column < 0 || column >= Columns()) return false;
  Announce();
  const auto at = static_cast<std::size_t>(column);
  for (const Cell& cell : cells_[at]) Forget(cell);
  if (column == 0) ForgetKeys();
  if (Columns() > 1) {
    // The column's texts go with it; those after it move one to the left.
    beginRemoveColumns(QModelIndex(), column, column);
    columns_.erase(columns_.begin() + column);
    cells_.erase(cells_.begin() + column);
    endRemoveColumns();
  } else {
    // The views keep their one column, now without a heading or texts.
    columns_.clear();
    std::fill(cells_[at].begin(), cells_[at].end(), Cell{});
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    if (announced_ > 0) emit dataChanged(index(0, 0), index(announced_ - 1, 0));
  }
  CompactIfWasteful();
  return true;
}

int ListViewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announced_; }

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(1, Columns());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const QString text = CellText(index.row(), index.column());
  return QString(text.constData(), text.size());  // a copy the view may keep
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
