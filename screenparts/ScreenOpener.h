#pragma once

#include <span>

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

// Opens the screen at index of a launcher's table; false when there is none there.
inline bool OpenScreenAt(std::span<const ScreenOpener> screens, int index) {
  if (index < 0 || index >= static_cast<int>(screens.size()) || !screens[index]) return false;
  screens[index]();
  return true;
}

}  // namespace mx
