#include "platform/qt/Controls.h"

#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "res/ResourceTypes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace mx::platform {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// Rows take the list's row height, whatever their content.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  explicit RowHeightDelegate(ListViewControl* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->RowHeight());
  }

 private:
  ListViewControl* list_;
};

}  // namespace

ListViewControl::ListViewControl(Window* page, int id, std::uint32_t style)
    : QTreeWidget(page), Control(page, id), style_(style), sorted_(style & res::kSortAscending) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setItemsExpandable(false);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The system's list scrolls only when asked to (or by the keyboard), not on every selection.
  setAutoScroll(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHeaderHidden(style & res::kNoHeader);
  header()->setStretchLastSection(false);
  header()->setSectionsMovable(false);
  if (!(style & res::kBorder)) setFrameShape(QFrame::NoFrame);
  setColumnCount(1);
  header()->resizeSection(0, 0);
  setItemDelegate(new RowHeightDelegate(this));
  UpdateRowHeight();
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    ListNotify notify{.item = SelectedIndex()};
    NotifyControl(LVN_ITEMCHANGED, &notify);
  });
}

int ListViewControl::InsertColumn(int index, std::u16string_view title, int width) {
  const int columns = ColumnCount();
  // Column 0 exists from the start for the rows' texts; the first insertion only names it.
  if (headerItem()->data(0, kDataRole).toBool()) {
    index = std::clamp(index, 0, columns);
    setColumnCount(columns + 1);
    QTreeWidgetItem* head = headerItem();
    for (int c = columns; c > index; --c) {
      head->setText(c, head->text(c - 1));
      header()->resizeSection(c, header()->sectionSize(c - 1));
    }
  } else {
    index = 0;
    headerItem()->setData(0, kDataRole, true);
  }
  headerItem()->setText(index, ToQString(title));
  header()->resizeSection(index, width);
  return index;
}

void ListViewControl::SetColumnWidth(int column, int width) { header()->resizeSection(column, width); }

void ListViewControl::DeleteAllItems() { clear(); }

void ListViewControl::SelectItem(int position) {
  if (position < 0 || position >= ItemCount()) {
    SetSelection(-1);
    return;
  }
  SetSelection(position);
  EnsureVisible(position);
}

int ListViewControl::InsertItem(int position, std::u16string_view text, int image) {
  const QString label = ToQString(text);
  const int count = ItemCount();
  if (sorted_) {
    position = count;
    for (int row = 0; row < count; ++row) {
      if (QString::compare(topLevelItem(row)->text(0), label, Qt::CaseInsensitive) > 0) {
        position = row;
        break;
      }
    }
  } else {
    position = std::clamp(position, 0, count);
  }
  auto* item = new QTreeWidgetItem();
  item->setText(0, label);
  item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(0));
  item->setData(0, kImageRole, image);
  insertTopLevelItem(position, item);
  return position;
}

void ListViewControl::DeleteItem(int row) { delete takeTopLevelItem(row); }

std::u16string ListViewControl::ItemText(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? ToU16(item->text(column)) : std::u16string();
}

void ListViewControl::SetItemText(int row, int column, std::u16string_view text) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, ToQString(text));
}

LParam ListViewControl::ItemData(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? static_cast<LParam>(item->data(0, kDataRole).toLongLong()) : 0;
}

void ListViewControl::SetItemData(int row, LParam data) {
  if (QTreeWidgetItem* item = topLevelItem(row)) item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
}

int ListViewControl::ItemImage(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->data(0, kImageRole).toInt() : -1;
}

int ListViewControl::SelectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

int ListViewControl::FocusedIndex() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void ListViewControl::SetSelection(int row) {
  if (row < 0 || row >= ItemCount()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListViewControl::EnsureVisible(int row) {
  if (row < 0 || row >= ItemCount()) return;
  const QModelIndex index = model()->index(row, 0);
  scrollTo(index, QAbstractItemView::EnsureVisible);
  // Scrolling by whole rows can leave the row cut at the bottom; the system shows it whole.
  QScrollBar* bar = verticalScrollBar();
  while (visualRect(index).bottom() >= viewport()->height() && bar->value() < bar->maximum() &&
         visualRect(index).top() > 0) {
    bar->setValue(bar->value() + 1);
  }
}

bool ListViewControl::IsRowVisible(int row) const {
  if (row < 0 || row >= ItemCount()) return false;
  const QRect rect = visualRect(model()->index(row, 0));
  return rect.isValid() && rect.top() >= 0 && rect.bottom() < viewport()->height();
}

void ListViewControl::SetImageList(const ImageList& images) {
  images_ = images;
  UpdateRowHeight();
}

int ListViewControl::RowHeight() const { return rowHeight_; }

void ListViewControl::UpdateRowHeight() {
  rowHeight_ = std::max(fontMetrics().height() + 2, images_.size.height());
  doItemsLayout();
}

QRect ListViewControl::ItemRect(int row) const {
  if (row < 0 || row >= ItemCount()) return {};
  const QRect first = visualRect(model()->index(row, 0));
  int width = 0;
  for (int c = 0; c < ColumnCount(); ++c) width += columnWidth(c);
  return QRect(first.left(), first.top(), width, first.height());
}

int ListViewControl::HitTest(const QPoint& viewportPoint) const {
  if (viewportPoint.x() < 0 || viewportPoint.x() >= viewport()->width() || viewportPoint.y() < 0 ||
      ItemCount() == 0) {
    return -1;
  }
  // Rows are all as tall as the first and the list scrolls by whole rows.
  const int row = verticalScrollBar()->value() + viewportPoint.y() / RowHeight();
  return row < ItemCount() ? row : -1;
}

void ListViewControl::SetRowPainter(RowPainter painter) {
  rowPainter_ = std::move(painter);
  viewport()->update();
}

void ListViewControl::PaintRowDefault(QPainter& painter, const ListRowPaint& row) const {
  const bool showSelection = row.selected && (hasFocus() || (style_ & res::kShowSelectionAlways));
  painter.fillRect(row.rect, SysColor(showSelection ? SystemColor::Highlight : SystemColor::Window));
  int x = row.rect.left() + ScaledX(2);
  const int image = ItemImage(row.row);
  if (!images_.size.isEmpty()) {
    if (image >= 0 && image < static_cast<int>(images_.images.size())) {
      const QPixmap& pixmap = images_.images[static_cast<std::size_t>(image)];
      const int y = row.rect.top() + (row.rect.height() - images_.size.height()) / 2;
      painter.drawPixmap(QRect(QPoint(x, y), images_.size), pixmap);
    }
    x += images_.size.width() + ScaledX(2);
  }
  painter.setPen(SysColor(showSelection ? SystemColor::HighlightText : SystemColor::WindowText));
  painter.setFont(font());
  int columnLeft = row.rect.left();
  for (int c = 0; c < std::max(1, ColumnCount()); ++c) {
    const int width = c < ColumnCount() ? columnWidth(c) : row.rect.width();
    const int left = c == 0 ? x : columnLeft + ScaledX(2);
    const QRect text(left, row.rect.top(), columnLeft + width - ScaledX(2) - left, row.rect.height());
    if (text.width() > 0) {
      const QString label = painter.fontMetrics().elidedText(
          ToQString(ItemText(row.row, c)), Qt::ElideRight, text.width());
      painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    }
    columnLeft += width;
  }
  if (row.focused && hasFocus()) {
    painter.setPen(QPen(SysColor(SystemColor::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(row.rect.adjusted(0, 0, -1, -1));
  }
}

void ListViewControl::drawRow(QPainter* painter, const QStyleOptionViewItem&, const QModelIndex& index) const {
  ListRowPaint row{.row = index.row(), .rect = ItemRect(index.row()),
                   .selected = selectionModel()->isRowSelected(index.row(), index.parent()),
                   .focused = currentIndex().row() == index.row()};
  painter->save();
  const bool painted = rowPainter_ && rowPainter_(*painter, row);
  painter->restore();
  if (!painted) {
    painter->save();
    PaintRowDefault(*painter, row);
    painter->restore();
  }
}

void ListViewControl::mousePressEvent(QMouseEvent* e) {
  const int hit = HitTest(e->position().toPoint());
  pressedOnRow_ = hit >= 0;
  if (e->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  if (hit < 0) {
    selectionModel()->clearSelection();
    return;
  }
  SetSelection(hit);
}

void ListViewControl::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  ListNotify notify{.item = HitTest(e->position().toPoint()), .point = e->position().toPoint()};
  NotifyControl(NM_CLICK, &notify);
}

void ListViewControl::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  ListNotify notify{.item = HitTest(e->position().toPoint()), .point = e->position().toPoint()};
  NotifyControl(NM_DBLCLK, &notify);
}

void ListViewControl::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    NotifyControl(NM_RETURN);
    return;
  }
  QTreeWidget::keyPressEvent(e);
  EnsureVisible(FocusedIndex());
}

void ListViewControl::changeEvent(QEvent* e) {
  QTreeWidget::changeEvent(e);
  if (e->type() == QEvent::FontChange) UpdateRowHeight();
}

void ListViewControl::focusInEvent(QFocusEvent* e) {
  QTreeWidget::focusInEvent(e);
  NotifyControl(NM_SETFOCUS);
}

void ListViewControl::focusOutEvent(QFocusEvent* e) {
  QTreeWidget::focusOutEvent(e);
  NotifyControl(NM_KILLFOCUS);
}

DatePickerControl::DatePickerControl(Window* page, int id, std::uint32_t style)
    : QDateEdit(QDate::currentDate(), page), Control(page, id) {
  setCalendarPopup(true);
  if (style & res::kAlignRight) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QDateEdit::userDateChanged, this, [this] { NotifyControl(DTN_DATETIMECHANGE); });
}

std::u16string DatePickerControl::Text() const { return ToU16(text()); }

}  // namespace mx::platform
