#pragma once

// The clothing sizes screen on dialog 105: the eleven size sheets (combo box 1017, strings 110
// to 120 in sheet order) over list view 1018.

#include "refs/ClothingSizes.h"
#include "refs/ui/SheetListIds.h"

namespace mx::refs {

struct ClothingSizeIds : SheetListIds {
  static constexpr int kStringFirstSheet = 110;  // sheet s is string 110 + s
  static constexpr int kStringLastSheet = kStringFirstSheet + kSizeSheetCount - 1;
};

}  // namespace mx::refs
