#pragma once

// Dialog 105, a table chosen in a combo box: the sheets (combo box 1017) over list view 1018
// with its headings. The sales tax, display standards, HDTV and DVD, wire gauge, cooking units,
// care label and clothing size screens show it.

#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

struct SheetListIds {
  static constexpr int kDialog = 105;

  static constexpr int kSheets = kControlCombo;
};

}  // namespace mx::refs
