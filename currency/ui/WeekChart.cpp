#include "currency/ui/WeekChart.h"

#include "currency/logic/MoneyText.h"

#include "platform/qt/Text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace mx::currency {
namespace {

const QColor kLine{0, 0, 160};
const QColor kFrame{200, 200, 200};
const QColor kNoRate{128, 128, 128};

// One currency: its code, the line of its days, and the highest and lowest rate, on two lines
// where the cell has room for them, else on one in four digits (a landscape page).
void PaintCell(QPainter& painter, const QRect& cell, const QFontMetrics& metrics, const RatesWeek& week) {
  const int gap = metrics.averageCharWidth();
  const int codeWidth = metrics.horizontalAdvance(QStringLiteral("WWW")) + gap;
  const bool twoLines = 2 * metrics.height() <= cell.height();
  const bool steady = week.highest == week.lowest;
  QStringList lines;
  if (week.days > 0 && twoLines) {
    lines << platform::ToQString(RateText(week.highest));
    if (!steady) lines << platform::ToQString(RateText(week.lowest));
  } else if (week.days > 0) {
    lines << platform::ToQString(steady ? ShortRateText(week.lowest)
                                        : ShortRateText(week.lowest) + u"\u2013" + ShortRateText(week.highest));
  }
  int valuesWidth = 0;
  for (const QString& text : lines) valuesWidth = std::max(valuesWidth, metrics.horizontalAdvance(text));
  painter.setPen(Qt::black);
  painter.drawText(QRect(cell.left(), cell.top(), codeWidth, cell.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   platform::ToQString(week.code));
  const QRect values(cell.right() - valuesWidth + 1, cell.top(), valuesWidth, cell.height());
  if (lines.size() == 2) {
    painter.drawText(values, Qt::AlignRight | Qt::AlignTop, lines[0]);
    painter.drawText(values, Qt::AlignRight | Qt::AlignBottom, lines[1]);
  } else if (lines.size() == 1) {
    painter.drawText(values, Qt::AlignRight | Qt::AlignVCenter, lines[0]);
  }
  const QRect line(cell.left() + codeWidth, cell.top() + metrics.height() / 4, values.left() - gap - cell.left() - codeWidth,
                   cell.height() - metrics.height() / 2);
  painter.setPen(kFrame);
  painter.drawRect(line.adjusted(0, 0, -1, -1));
  if (week.days == 0) {
    // A currency the file gives no rate says so in the words of its rate field.
    painter.setPen(kNoRate);
    painter.drawText(line, Qt::AlignCenter, platform::ToQString(kNoRateText));
    return;
  }
  if (line.width() < 4) return;

  const double span = week.highest - week.lowest;
  const int inner = line.height() - 4;
  QPainterPath path;
  bool drawing = false;
  for (int day = 0; day < kRateColumns; ++day) {
    const double rate = week.rates[day];
    if (!(rate > 0)) {
      drawing = false;
      continue;
    }
    const double x = line.left() + 2 + (line.width() - 5) * day / double(kRateColumns - 1);
    const double y = span > 0 ? line.bottom() - 2 - inner * (rate - week.lowest) / span : line.center().y();
    if (drawing) path.lineTo(x, y);
    else path.moveTo(x, y);
    drawing = true;
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kLine, std::max(1.0, metrics.height() / 10.0)));
  painter.drawPath(path);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

void PaintWeeks(QPainter& painter, const QRect& area, const QFont& font, std::span<const RatesWeek> weeks) {
  if (weeks.empty() || area.isEmpty()) return;
  painter.save();
  painter.setFont(font);
  const QFontMetrics metrics(font);
  // Two lines of text a cell; a page too low for them all in one column takes two.
  const int tallest = 2 * metrics.height() + 2;
  const int count = static_cast<int>(weeks.size());
  const int columns = area.height() >= count * tallest ? 1 : 2;
  const int rows = (count + columns - 1) / columns;
  const int gap = metrics.averageCharWidth();
  const int cellWidth = (area.width() - gap * (columns - 1)) / columns;
  const int cellHeight = std::min(tallest, area.height() / rows);
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    const int column = static_cast<int>(i) / rows;
    const int row = static_cast<int>(i) % rows;
    PaintCell(painter, QRect(area.left() + column * (cellWidth + gap), area.top() + row * cellHeight, cellWidth, cellHeight - 2),
              metrics, weeks[i]);
  }
  painter.restore();
}

}  // namespace mx::currency
