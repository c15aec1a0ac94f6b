#pragma once

// Dialog 120, the voltages and sockets: the countries (combo box 1017) over the table of list
// view 1018, and list view 1086 of socket pictures.

#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

struct SocketListIds {
  static constexpr int kDialog = 120;

  static constexpr int kCountries = kControlCombo;
  static constexpr int kSockets = 1086;
};

}  // namespace mx::refs
