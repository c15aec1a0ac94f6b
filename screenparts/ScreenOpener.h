#pragma once

#include <string_view>

namespace mx {

// Opens one screen: constructs it, runs it modally with the active window as its owner, and
// destroys it when it returns.
using ScreenOpener = void (*)();

// The opener of a screen made without arguments.
template <class Screen>
void OpenScreen() {
  Screen screen;
  screen.RunModal();
}

// One row of a list of screens (the home screen, References, Calculations): its text, its icon
// and the screen it opens. Each subsystem lists its rows in the order its list shows them.
struct EntryRow {
  std::u16string_view title;
  int iconId;
  ScreenOpener open;
};

// Opens the row's screen, which a screen reader reads by the row's title (many screens' own
// title is the program's name); a row without a screen opens nothing.
void OpenEntry(const EntryRow& row);

}  // namespace mx
