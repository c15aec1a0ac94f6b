#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx::refs {

// The References list's rows, in the order the list shows them (alphabetical), each with the
// list's row icon.
std::span<const EntryRow> ReferenceEntries();

}  // namespace mx::refs
