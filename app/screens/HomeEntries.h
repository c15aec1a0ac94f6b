#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx {

// One row of the home screen, in the order shown.
struct HomeEntry {
  int stringId;
  int iconId;
  ScreenOpener open;  // null while the screen is not part of the program
};

std::span<const HomeEntry> HomeEntries();

}  // namespace mx
