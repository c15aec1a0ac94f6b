#pragma once

#include "screenparts/ScreenOpener.h"

#include <span>

namespace mx::calc {

// The Calculations list's rows, in the order the list shows them (alphabetical), each with the
// list's row icon; the euro fixed-rate row opens the currency screens' euro screen.
std::span<const EntryRow> CalculationEntries();

}  // namespace mx::calc
