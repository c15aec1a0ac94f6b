#include "platform/qt/Controls.h"

#include "platform/qt/Collation.h"
#include "platform/qt/Density.h"
#include "platform/qt/RingSearch.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyledItemDelegate>

namespace mx::platform {
namespace {

QStringView ViewOf(std::u16string_view text) { return QStringView(text.data(), static_cast<qsizetype>(text.size())); }

// Rows take the list's row height, whatever their content; nothing is measured.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  explicit RowHeightDelegate(ListViewControl* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(0, list_->RowHeight());
  }

 private:
  ListViewControl* list_;
};

}  // namespace

ListViewControl::ListViewControl(Window* page, int id, std::uint32_t style)
    : QTreeView(page), Control(page, id), style_(style), sorted_(style & res::kSortAscending) {
  rows_ = new ListViewModel(this);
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
  QHeaderView* headings = header();
  // Columns may be as narrow as the program makes them; it also spares measuring the
  // headings' font for a least width.
  headings->setMinimumSectionSize(0);
  headings->setStretchLastSection(false);
  headings->setSectionsMovable(false);
  headings->setSectionsClickable(false);
  headings->setHighlightSections(false);
  if (!(style & res::kBorder)) setFrameShape(QFrame::NoFrame);
  setItemDelegate(new RowHeightDelegate(this));
  rows_->SetTextSource([this](int row, int column) {
    ListDisplayInfo info{.item = row, .subItem = column};
    NotifyControl(LVN_GETDISPINFO, &info);
    return ToQString(info.text);
  });
  setModel(rows_);
  headings->resizeSection(0, 0);
  UpdateRowHeight();
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    ListNotify notify{.item = SelectedIndex()};
    NotifyControl(LVN_ITEMCHANGED, &notify);
  });
}

int ListViewControl::InsertColumn(int index, std::u16string_view title, int width, ColumnAlignment alignment) {
  const int at = rows_->InsertColumn(index, ToQString(title), alignment);
  header()->resizeSection(at, width);
  return at;
}

bool ListViewControl::DeleteColumn(int column) {
  if (!rows_->RemoveColumn(column)) return false;
  if (ColumnCount() == 0) header()->resizeSection(0, 0);
  return true;
}

int ListViewControl::ColumnCount() const { return rows_->Columns(); }

int ListViewControl::ColumnWidth(int column) const {
  return column >= 0 && column < ColumnCount() ? columnWidth(column) : 0;
}

void ListViewControl::SetColumnWidth(int column, int width) {
  if (column >= 0 && column < ColumnCount()) header()->resizeSection(column, width);
}

std::u16string ListViewControl::ColumnTitle(int column) const {
  return column >= 0 && column < ColumnCount() ? ToU16(rows_->ColumnAt(column).title) : std::u16string();
}

ColumnAlignment ListViewControl::ColumnAlign(int column) const {
  return column >= 0 && column < ColumnCount() ? rows_->ColumnAt(column).alignment : ColumnAlignment::Left;
}

void ListViewControl::SetRedraw(bool redraw) {
  if (redraw == redraw_) return;
  redraw_ = redraw;
  if (redraw) AnnounceRows();
  // Turned on again, updates repaint the whole viewport.
  viewport()->setUpdatesEnabled(redraw);
}

void ListViewControl::SetItemCountHint(int count) { rows_->Reserve(count); }

void ListViewControl::SetEvenRowShade(const QColor& shade) {
  evenRowShade_ = shade;
  viewport()->update();
}

void ListViewControl::DeleteAllItems() {
  // Clearing the selection first tells the page it went, as deleting a selected row does.
  selectionModel()->clear();
  rows_->Clear();
}

void ListViewControl::SelectItem(int position) {
  if (position < 0 || position >= ItemCount()) {
    SetSelection(-1);
    return;
  }
  SetSelection(position);
  EnsureVisible(position);
}

int ListViewControl::ItemCount() const { return rows_->Count(); }

int ListViewControl::InsertItem(int position, std::u16string_view text, int image) {
  if (sorted_) return rows_->InsertSorted(ViewOf(text), image);
  return rows_->Insert(position, ViewOf(text), image, false);
}

int ListViewControl::InsertCallbackItem(int position) { return rows_->Insert(position, {}, -1, true); }

void ListViewControl::DeleteItem(int row) { rows_->Remove(row); }

std::u16string ListViewControl::ItemText(int row, int column) const {
  const QString text = rows_->CellText(row, column);
  return std::u16string(reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size()));
}

void ListViewControl::SetItemText(int row, int column, std::u16string_view text) {
  rows_->SetCellText(row, column, ViewOf(text));
}

LParam ListViewControl::ItemData(int row) const { return rows_->Has(row) ? rows_->Data(row) : 0; }

void ListViewControl::SetItemData(int row, LParam data) {
  if (rows_->Has(row)) rows_->SetData(row, data);
}

int ListViewControl::ItemImage(int row) const { return rows_->Has(row) ? rows_->Image(row) : -1; }

int ListViewControl::FindItem(int start, const ListFind& find) const {
  const QStringView text = ViewOf(find.text);
  return FindInRing(ItemCount(), start, find.wrap, [&](int row) {
    switch (find.match) {
      case ListFind::Match::Exact: return EqualsTextNoCase(rows_->CellText(row, 0), text);
      case ListFind::Match::Partial: return StartsWithTextNoCase(rows_->CellText(row, 0), text);
      case ListFind::Match::Data: return rows_->Data(row) == find.data;
    }
    return false;
  });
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
  AnnounceRows();
  const QModelIndex index = model()->index(row, 0);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListViewControl::EnsureVisible(int row) {
  if (row < 0 || row >= ItemCount()) return;
  AnnounceRows();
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
  AnnounceRows();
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
  AnnounceRows();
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
  AnnounceRows();
  // Rows are all as tall as the first and the list scrolls by whole rows.
  const int row = verticalScrollBar()->value() + viewportPoint.y() / RowHeight();
  return row < ItemCount() ? row : -1;
}

void ListViewControl::SetRowPainter(RowPainter painter) {
  rowPainter_ = std::move(painter);
  viewport()->update();
}

int ListViewControl::CellWidthFor(std::u16string_view text) const {
  return fontMetrics().horizontalAdvance(ToQString(text)) + 2 * ScaledX(2);
}

void ListViewControl::PaintRowDefault(QPainter& painter, const ListRowPaint& row) const {
  const bool showSelection = row.selected && (hasFocus() || (style_ & res::kShowSelectionAlways));
  const bool shaded = evenRowShade_.isValid() && row.row % 2 == 0;
  const int right = std::max(row.rect.left() + row.rect.width(), viewport()->width());
  painter.fillRect(QRect(row.rect.left(), row.rect.top(), right - row.rect.left(), row.rect.height()),
                   shaded ? evenRowShade_ : SysColor(SystemColor::Window));
  if (showSelection) painter.fillRect(row.rect, SysColor(SystemColor::Highlight));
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
  for (int c = 0; c < ColumnCount(); ++c) {
    const int width = columnWidth(c);
    const int left = c == 0 ? x : columnLeft + ScaledX(2);
    const QRect text(left, row.rect.top(), columnLeft + width - ScaledX(2) - left, row.rect.height());
    if (text.width() > 0) {
      const QString label = painter.fontMetrics().elidedText(rows_->CellText(row.row, c), Qt::ElideRight, text.width());
      painter.drawText(text, AlignmentOf(ColumnAlign(c)) | Qt::AlignVCenter | Qt::TextSingleLine, label);
    }
    columnLeft += width;
  }
  if (row.focused) DrawFocusRect(painter, row.rect);
}

void DrawFocusRect(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setPen(QPen(SysColor(SystemColor::WindowText), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

bool ListViewControl::event(QEvent* e) {
  AnnounceRows();
  return QTreeView::event(e);
}

bool ListViewControl::viewportEvent(QEvent* e) {
  AnnounceRows();
  return QTreeView::viewportEvent(e);
}

void ListViewControl::drawRow(QPainter* painter, const QStyleOptionViewItem&, const QModelIndex& index) const {
  ListRowPaint row{.row = index.row(), .rect = ItemRect(index.row()),
                   .selected = selectionModel()->isRowSelected(index.row(), index.parent()),
                   .focused = hasFocus() && currentIndex().row() == index.row()};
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
  // A right-click selects the row under it, as a desktop list's does, and chooses nothing: a
  // command of the screen's menu bar can then act on that row.
  if (e->button() == Qt::RightButton && hit >= 0) {
    setFocus(Qt::MouseFocusReason);
    SetSelection(hit);
    return;
  }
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

// Copy takes the selected row as it is shown: the texts of its shown columns, tab-separated.
void ListViewControl::CopySelectedRow() const {
  const int row = SelectedIndex();
  Clipboard* clipboard = Shell().clipboard;
  if (row < 0 || !clipboard) return;
  QStringList texts;
  for (int column = 0; column < std::max(1, ColumnCount()); ++column) {
    if (ColumnCount() == 0 || (ColumnWidth(column) > 0 && !isColumnHidden(column))) {
      texts.append(rows_->CellText(row, column));
    }
  }
  clipboard->SetText(ToU16(texts.join(u'\t')));
}

// The keys act as a desktop list's do: Up, Down, Home and End move from the focused row, and a
// list without one starts at its first row (End at its last); Left and Right scroll a list wider
// than its window sideways.
void ListViewControl::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      NotifyControl(NM_RETURN);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (e->modifiers() == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(e->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                      : QAbstractSlider::SliderSingleStepAdd);
        return;
      }
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (FocusedIndex() < 0 && ItemCount() > 0 && e->modifiers() == Qt::NoModifier) {
        SelectItem(e->key() == Qt::Key_End ? ItemCount() - 1 : 0);
        return;
      }
      break;
    default:
      break;
  }
  if (e->matches(QKeySequence::Copy)) {
    CopySelectedRow();
    return;
  }
  const QString text = e->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const std::u16string typed = ToU16(text);
    ListKeyDown key{.text = typed};
    NotifyControl(LVN_KEYDOWN, &key);
    if (key.taken) return;
  }
  QTreeView::keyPressEvent(e);
  EnsureVisible(FocusedIndex());
}

void ListViewControl::changeEvent(QEvent* e) {
  QTreeView::changeEvent(e);
  if (e->type() == QEvent::FontChange) UpdateRowHeight();
}

// A list that takes the focus without a focused row keeps none: the view would otherwise focus
// its first row unseen under no selection, and the first Down would land on the second.
void ListViewControl::focusInEvent(QFocusEvent* e) {
  const bool hadFocusedRow = FocusedIndex() >= 0;
  QTreeView::focusInEvent(e);
  if (!hadFocusedRow && SelectedIndex() < 0) selectionModel()->clearCurrentIndex();
  NotifyControl(NM_SETFOCUS);
}

void ListViewControl::focusOutEvent(QFocusEvent* e) {
  QTreeView::focusOutEvent(e);
  NotifyControl(NM_KILLFOCUS);
}

}  // namespace mx::platform
