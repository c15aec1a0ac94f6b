#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace mx::test {

// The first column of each run of red ink in the band [top, bottom) of a picture: a run ends at
// a gap wider than gap pixels. Shows where the words of red text begin.
inline std::vector<int> RedRunStarts(const QImage& picture, int top, int bottom, int gap) {
  std::vector<int> starts;
  int last = -1000;
  for (int x = 0; x < picture.width(); ++x) {
    bool ink = false;
    for (int y = top; y < bottom && !ink; ++y) {
      const QColor c = picture.pixelColor(x, y);
      ink = c.red() > 150 && c.green() < 110 && c.blue() < 110;
    }
    if (!ink) continue;
    if (x - last > gap) starts.push_back(x);
    last = x;
  }
  return starts;
}

}  // namespace mx::test
