#pragma once

// The `LetterIndexBar`: the strip of nine letter cells below the list of the dialing codes,
// city area codes, emergency numbers and country codes screens. It paints the cells and, for a
// tap that went down and came up on the bar, posts the letter cell message (WM_LETTERCELL,
// wParam: the cell) to its page, which answers with the letter jump on its list. A screen reader
// meets each cell as a button named by its letters, whose press is a tap.

#include "refs/LetterIndex.h"
#include "platform/qt/Accessibility.h"

#include <QWidget>

namespace mx::platform {
class Window;
}

namespace mx::refs {

class LetterIndexBar : public QWidget, public platform::PaintedParts {
 public:
  // A child of the page, shown, with an empty rectangle until the page places it.
  explicit LetterIndexBar(platform::Window& page);

  int PartCount() const override { return static_cast<int>(kLetterCellCount); }
  platform::PaintedPart Part(int index) const override;
  void PressPart(int index) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  ScreenSize Size() const { return {width(), height()}; }

  platform::Window& page_;
  LetterBarTap tap_;
};

}  // namespace mx::refs
