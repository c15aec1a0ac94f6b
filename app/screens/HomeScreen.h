#pragma once

// The home screen: eight rows, each opening one of the program's screens. Typing on it opens the
// find list (FindScreen) with what was typed, and its choice's screen over the home screen.
// Ending it ends the program.

#include "screenparts/ListScreen.h"

#include <string>

namespace mx {

// The home screen posts it to itself when typing starts: the find list opens once the key is
// handled.
inline constexpr platform::MessageCode WM_FINDTYPED = platform::WM_USER + 120;

class HomeScreen : public ListScreen {
 public:
  HomeScreen();

  // The side of the row icons in pixels.
  int IconSize() const { return iconSize_; }

  MX_MESSAGE_MAP(HomeScreen, ListScreen)

  void OnTyped(platform::Message& m);
  void OnFind(platform::Message& m);

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // Opens the selected row's screen.
  void Choose() override;

 private:
  int iconSize_ = 0;
  std::u16string typed_;  // typed since the find list was asked for, before it opens
};

}  // namespace mx
