#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx::refs {

// The screen of each References list entry, by the entry's index (0 to 13); null where the
// screen is not part of the program yet.
std::span<const ScreenOpener> ReferenceScreens();

// Opens the screen of the entry; false when the index has no screen.
bool LaunchReference(int index);

}  // namespace mx::refs
