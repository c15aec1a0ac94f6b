#pragma once

// The care labels screen on dialog 105: the categories (combo box 1017), "(All Labels)" first,
// over list view 1018 of label pictures.

#include "refs/ui/SheetListIds.h"

namespace mx::refs {

struct CareLabelIds : SheetListIds {
  static constexpr int kCategories = kControlCombo;

  static constexpr int kStringAllLabels = 11;
};

}  // namespace mx::refs
