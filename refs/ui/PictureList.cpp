#include "refs/ui/PictureList.h"

#include "refs/DataFolder.h"
#include "refs/ListColumns.h"
#include "refs/PictureRows.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QPainter>

#include <algorithm>

namespace mx::refs {

namespace {

QRect ToQRect(const ScreenRect& r) { return QRect(r.x, r.y, r.width, r.height); }

}  // namespace

PictureList::PictureList(std::u16string_view libraryFileName)
    : library_(platform::ImageLibrary::Load(QString::fromStdString(DataFilePath(libraryFileName).string()))) {}

PictureList::~PictureList() = default;

void PictureList::SetUp(platform::ListViewControl& list, int shareWidth, EntryOf entryOf) {
  list.SetHeadingsShown(false);
  list.SetEvenRowShade(QColor());
  InsertColumns(list, list_columns::kPictureRows, shareWidth);
  const int icon = platform::IconSize();
  list.SetImageList({.size = QSize(icon, icon), .images = {}});
  list.SetRowPainter([this, &list, entryOf = std::move(entryOf)](QPainter& painter, const platform::ListRowPaint& row) {
    painter.setFont(list.font());
    Paint(painter, row, entryOf(list.ItemData(row.row)));
    return true;
  });
}

void PictureList::Paint(QPainter& painter, const platform::ListRowPaint& row, const PictureEntry* entry) const {
  using platform::SysColor;
  using platform::SystemColor;
  painter.fillRect(row.rect, row.selected ? SysColor(SystemColor::Highlight) : QColor(Qt::white));
  if (row.focused) platform::DrawFocusRect(painter, row.rect);
  if (!entry) return;
  const PictureRowLayout layout = LayOutPictureRow({row.rect.x(), row.rect.y(), row.rect.width(), row.rect.height()},
                                                   platform::IconSize(), platform::ScreenDensity().x,
                                                   entry->firstImage != 0);
  const int side = layout.first.width;
  if (const QPixmap& first = Picture(entry->firstImage, side); !first.isNull()) {
    painter.drawPixmap(ToQRect(layout.first), first);
  }
  if (entry->secondImage != 0) {
    if (const QPixmap& second = Picture(entry->secondImage, side); !second.isNull()) {
      painter.drawPixmap(ToQRect(layout.second), second);
    }
  }
  painter.setPen(row.selected ? SysColor(SystemColor::HighlightText) : QColor(Qt::black));
  // The wrapped lines are centred in the row's height, beside the pictures; what does not fit
  // is cut at the row's edges.
  const QString text = platform::ToQString(entry->text);
  const QRect room = ToQRect(layout.text);
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const int height = painter.fontMetrics().boundingRect(room, kFlags, text).height();
  painter.save();
  painter.setClipRect(room, Qt::IntersectClip);
  painter.drawText(room.adjusted(0, std::max(0, (room.height() - height) / 2), 0, 0), kFlags, text);
  painter.restore();
}

const QPixmap& PictureList::Picture(int id, int side) const {
  static const QPixmap kNone;
  if (!library_) return kNone;
  auto [at, made] = pictures_.try_emplace({id, side});
  if (made) at->second = library_->Icon(id, side, side);
  return at->second;
}

}  // namespace mx::refs
