#pragma once

// What each reference table holds, read from its files as its screen reads them, as sections of
// rows: the rows `mensurix lookup` prints and the home screen's find list finds (no Qt here).
// The country card, whose rows are made from several files and the rates, is the commands' own.

#include "refs/ReferenceSection.h"

#include <optional>
#include <span>
#include <string_view>

namespace mx::refs {

struct ReferenceContents {
  std::u16string_view title;  // the References list's entry text (ReferenceTitles.h)
  // The table's sections; nothing when no file of it can be read. A sheet whose file cannot be
  // read is left out, as its screen leaves it empty.
  std::optional<ReferenceSections> (*load)();
  RowNaming naming;
};

// Every table of the References list but the country card, in the list's order.
std::span<const ReferenceContents> ReferenceContentsTable();
// The table of that title; null for the country card and a title no table has.
const ReferenceContents* ReferenceContentsOf(std::u16string_view title);

}  // namespace mx::refs
