#include "refs/ui/LetterIndexBar.h"

#include "refs/ui/ReferenceMessages.h"

#include "screenparts/ScreenFont.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QMouseEvent>
#include <QPainter>

namespace mx::refs {

LetterIndexBar::LetterIndexBar(platform::Window& page) : QWidget(&page), page_(page) {
  setGeometry(0, 0, 0, 0);
  show();
}

// A rule along the top, a rule between cells, and each cell's label centred in it; nothing while
// the cells have no width.
void LetterIndexBar::paintEvent(QPaintEvent*) {
  const std::vector<ScreenRect> cells = LetterCellRects(Size());
  if (cells.empty()) return;
  QPainter painter(this);
  painter.setPen(platform::SysColor(platform::SystemColor::WindowText));
  painter.drawLine(0, 0, width() - 1, 0);
  for (std::size_t k = 1; k < cells.size(); ++k) painter.drawLine(cells[k].x, 0, cells[k].x, height() - 1);
  painter.setFont(CreateScreenFont(platform::kDialogFontFace, 80, false, false));
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const ScreenRect& cell = cells[k];
    painter.drawText(QRect(cell.x, cell.y, cell.width, cell.height), Qt::AlignCenter | Qt::TextSingleLine,
                     platform::ToQString(kLetterCells[k].label));
  }
}

platform::PaintedPart LetterIndexBar::Part(int index) const {
  const std::vector<ScreenRect> cells = LetterCellRects(Size());
  const std::size_t k = static_cast<std::size_t>(index);
  const QRect rect = k < cells.size() ? QRect(cells[k].x, cells[k].y, cells[k].width, cells[k].height) : QRect();
  return {.role = QAccessible::Button,
          .name = platform::ToQString(kLetterCells.at(k).label),
          .description = {},
          .rect = rect,
          .enabled = true,
          .focused = false};
}

void LetterIndexBar::PressPart(int index) { page_.PostMessage(WM_LETTERCELL, static_cast<platform::WParam>(index), 0); }

void LetterIndexBar::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint at = e->position().toPoint();
  tap_.Press(Size(), at.x(), at.y());
}

void LetterIndexBar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint at = e->position().toPoint();
  if (const std::optional<int> cell = tap_.Release(Size(), at.x(), at.y())) {
    page_.PostMessage(WM_LETTERCELL, static_cast<platform::WParam>(*cell), 0);
  }
}

}  // namespace mx::refs
