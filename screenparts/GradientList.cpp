#include "screenparts/GradientList.h"

#include "platform/core/Services.h"
#include "platform/core/ThemedPlatform.h"
#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace mx {
namespace {

using platform::ScaledX;
using platform::ScaledY;

platform::OsVersion ReadVersion() {
  platform::OsInfo* os = platform::Core().os;
  return os ? os->Version() : platform::OsVersion{};
}

int ScreenWidth(const QWidget& list) {
  const platform::Device* device = platform::Device::Current();
  return device ? device->ScreenSize().width() : list.width();
}

}  // namespace

GradientList::GradientList(platform::ListViewControl& list)
    : list_(&list), version_(ReadVersion()), themed_(platform::IsThemedPlatform()) {}

// The list may be painted after its screen let this go.
GradientList::~GradientList() {
  if (list_ && !themed_) list_->SetRowPainter({});
}

void GradientList::SetUp() {
  if (!list_) return;
  std::uint32_t style = platform::ListViewControl::kFullRowSelect;
  if (themed_) style |= platform::ListViewControl::kThemed;
  list_->SetExtendedStyle(style);
  list_->InsertColumn(0, u"", ScreenWidth(*list_) - platform::VerticalScrollBarWidth());
  // The column then follows the visible width, with or without a vertical scroll bar, so the
  // selection marks the whole row and the list never scrolls sideways.
  list_->header()->setStretchLastSection(true);
  if (!themed_) {
    list_->SetRowPainter(
        [this](QPainter& painter, const platform::ListRowPaint& row) { return PaintRow(painter, row); });
  }
}

void GradientList::SetRowHeightFor(QSize icon) {
  if (!list_) return;
  list_->SetImageList(platform::ImageList{QSize(icon.width(), icon.height() + 2 * ScaledY(4)), {}});
}

void GradientList::SetRowImages(const platform::ImageList& icons) {
  if (themed_) {
    if (list_) list_->SetImageList(icons);
    return;
  }
  rowImages_ = icons.images;
  rowImageSize_ = icons.size;
  SetRowHeightFor(icons.size);
}

void GradientList::SetRowIcon(const QPixmap& icon) {
  SetRowIcons({icon});
  oneRowIcon_ = true;
}

void GradientList::SetRowIcons(std::vector<QPixmap> icons) {
  rowIcons_ = std::move(icons);
  oneRowIcon_ = false;
  rowImageSize_ = QSize(platform::SmallIconSize(), platform::SmallIconSize());
  if (themed_) {
    SetRowSpacingWithoutIcon();
  } else {
    SetRowHeightFor(rowImageSize_);
  }
}

// The themed list paints its rows itself, without the theme's own row spacing here: a blank
// image list without width gives them the height of the unthemed rows and indents nothing.
void GradientList::SetRowSpacingWithoutIcon() { SetRowHeightFor(QSize(0, platform::SmallIconSize())); }

void GradientList::SelectRow(int row) {
  if (!list_) return;
  list_->SetSelection(row);
  list_->EnsureVisible(row);
}

void GradientList::Place(const QRect& area) {
  if (!list_) return;
  list_->setGeometry(area);
  // The stretched last column grows with the list but keeps the width it had when the list
  // shrinks: opened on a landscape screen and turned to portrait, the list would scroll sideways.
  if (const int last = list_->ColumnCount() - 1; last >= 0 && list_->header()->stretchLastSection()) {
    int others = 0;
    for (int column = 0; column < last; ++column) others += list_->ColumnWidth(column);
    list_->SetColumnWidth(last, std::max(0, list_->viewport()->width() - others));
  }
  if (list_->SelectedIndex() >= 0) list_->EnsureVisible(list_->SelectedIndex());
}

void GradientList::FillBelowTop(QSize page) {
  if (!list_) return;
  const int top = list_->geometry().top();
  Place(QRect(0, top, page.width(), std::max(0, page.height() - top)));
}

bool GradientList::PaintRow(QPainter& painter, const platform::ListRowPaint& row) const {
  if (themed_ || !list_) return false;
  painter.save();
  const QRect rect = row.rect;
  QColor textColor;
  if (row.selected) {
    painter.setPen(QPen(kSelectedFrame, 1));
    painter.setBrush(Qt::NoBrush);
    // A rectangle outline covers its left and top edges and stops one pixel short of its right
    // and bottom ones, as the row's own rectangle does.
    painter.drawRect(QRect(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1));
    if (ScaledX(1) >= 2) {
      painter.drawRect(QRect(rect.left() + 1, rect.top() + 1, rect.width() - 3, rect.height() - 3));
    }
    const QRect inner = rect.adjusted(ScaledX(1), ScaledY(1), -ScaledX(1), -ScaledY(1));
    QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
    gradient.setColorAt(0, kGradientTop);
    gradient.setColorAt(1, kGradientBottom);
    painter.fillRect(inner, gradient);
    textColor = Qt::black;
  } else {
    painter.fillRect(rect, platform::SysColor(platform::SystemColor::Window));
    textColor = platform::SysColor(platform::SystemColor::WindowText);
  }

  int textLeft = rect.left() + ScaledX(2);
  const QPixmap* icon = nullptr;
  if (!rowIcons_.empty()) {
    const int image = oneRowIcon_ ? 0 : list_->ItemImage(row.row);
    if (image >= 0 && image < static_cast<int>(rowIcons_.size()) && !rowIcons_[image].isNull()) icon = &rowIcons_[image];
  } else if (!rowImages_.empty()) {
    const int image = list_->ItemImage(row.row);
    if (image >= 0 && image < static_cast<int>(rowImages_.size())) icon = &rowImages_[image];
  }
  if (icon || !rowImages_.empty()) {
    const QSize size = rowImageSize_;
    const QRect iconRect(rect.left() + ScaledX(2), rect.top() + (rect.height() - size.height()) / 2,
                         size.width(), size.height());
    if (icon && !icon->isNull()) painter.drawPixmap(iconRect, *icon);
    textLeft = iconRect.right() + 1 + ScaledX(2);
  }
  const int textRight = rect.right() + 1 - ScaledX(2);

  painter.setFont(list_->font());
  painter.setPen(textColor);
  const QFontMetrics metrics(list_->font());
  int columnLeft = rect.left();
  for (int column = 0; column < paintedColumns_ && column < list_->ColumnCount(); ++column) {
    const int columnRight = columnLeft + list_->ColumnWidth(column);
    const int left = std::max(columnLeft, textLeft);
    const int right = std::min(columnRight, textRight);
    columnLeft = columnRight;
    if (right <= left) continue;
    const QRect area(left, rect.top(), right - left, rect.height());
    const QString text = platform::ToQString(list_->ItemText(row.row, column));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, area.width()));
  }
  painter.restore();
  return true;
}

}  // namespace mx
