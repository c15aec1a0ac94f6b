#pragma once

#include "refs/ReferenceSection.h"
#include "screenparts/ScreenOpener.h"

#include <span>
#include <string_view>

namespace mx::refs {

// The References list's rows, in the order the list shows them (alphabetical), each with the
// list's row icon.
std::span<const EntryRow> ReferenceEntries();

// Opens the reference table of that title on the place's section with its row selected and in
// view, as the home screen's find list does; false when no table has the title.
bool OpenReferenceAt(std::u16string_view title, const RowPlace& place);

}  // namespace mx::refs
