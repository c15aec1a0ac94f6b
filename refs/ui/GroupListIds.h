#pragma once

// Dialog 125, the city area codes: the states, provinces and countries (combo box 1017, sorted)
// over the sorted list view 1018.

#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

struct GroupListIds {
  static constexpr int kDialog = 125;

  static constexpr int kGroups = kControlCombo;
};

}  // namespace mx::refs
