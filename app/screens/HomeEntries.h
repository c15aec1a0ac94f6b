#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx {

// The home screen's rows, in the order shown; each screen comes from the subsystem that owns it.
std::span<const EntryRow> HomeEntries();

}  // namespace mx
