#include "units/ui/TitleTab.h"

#include "platform/qt/Density.h"

namespace mx::units {

using platform::ScaledX;
using platform::ScaledY;

TitleTab TitleTabFor(const QRect& client, QSize nameSize) {
  const int slope = ScaledX(10);  // the width of the tab's rising edge
  const int margin = ScaledX(4);  // on each side of the name
  const int top = client.top() + ScaledY(2);
  const int base = top + 2 * ScaledY(4) + nameSize.height();
  const int left = client.left();
  const int nameLeft = left + 2 * slope;
  const int right = nameLeft + 2 * margin + nameSize.width();

  TitleTab tab;
  tab.outline << QPoint(left, base) << QPoint(left + slope, base) << QPoint(nameLeft, top) << QPoint(right, top)
              << QPoint(right, base) << QPoint(client.left() + client.width(), base);
  tab.tapArea = QRect(left + slope, top, right - (left + slope), base - top);
  tab.nameArea = QRect(nameLeft, top, right - nameLeft, base - top);
  tab.rightTop = QPoint(right, top);
  tab.rightBottom = QPoint(right, base);
  return tab;
}

}  // namespace mx::units
