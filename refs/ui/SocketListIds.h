#pragma once

// Dialog 120, the voltages and sockets: the two views (combo box 1017) over the table of list
// view 1018 and list view 1086 of socket pictures, of which one is shown.

#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

struct SocketListIds {
  static constexpr int kDialog = 120;

  static constexpr int kViews = kControlCombo;
  static constexpr int kSockets = 1086;

  static constexpr int kStringVoltages = 370;  // view 0: list view 1018
  static constexpr int kStringSockets = 371;   // view 1: list view 1086
};

}  // namespace mx::refs
