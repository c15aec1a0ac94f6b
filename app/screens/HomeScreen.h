#pragma once

// The home screen: eight rows, each opening one of the program's screens. Ending it ends the
// program.

#include "screenparts/ListScreen.h"

namespace mx {

class HomeScreen : public ListScreen {
 public:
  HomeScreen();

  // The side of the row icons in pixels.
  int IconSize() const { return iconSize_; }

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // Opens the selected row's screen.
  void Choose() override;

 private:
  int iconSize_ = 0;
};

}  // namespace mx
