#pragma once

// Dialog 131, the emergency numbers: the red notice 1110 of the two worldwide numbers, the
// countries (combo box 1017, sorted) and the sorted list view 1018; and the About message.

#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

struct EmergencyListIds {
  static constexpr int kDialog = 131;

  static constexpr int kNotice = 1110;
  static constexpr int kCountries = kControlCombo;

  static constexpr int kStringAbout = 27;
};

}  // namespace mx::refs
