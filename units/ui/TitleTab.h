#pragma once

// The tab-shaped title of the unit screen: the current category's name in a tab drawn as one
// white line that runs along the top of the screen, with the tab's right side drawn again in
// black. A tap released on the tab opens the category chooser.

#include <QPolygon>
#include <QRect>
#include <QSize>

namespace mx::units {

struct TitleTab {
  QPolygon outline;  // the white line, left to right
  QRect tapArea;     // from the tab's rising edge to its right side
  QRect nameArea;    // the name is centred in it
  QPoint rightTop;   // the tab's right side, drawn in black
  QPoint rightBottom;
};

// The tab for a name of that size in the screen's client area, at the screen's density.
TitleTab TitleTabFor(const QRect& client, QSize nameSize);

}  // namespace mx::units
