#pragma once

// The file transfer time calculator's dialog 133 and its controls.

#include "calc/ui/CalculatorIds.h"

namespace mx::calc {

struct TransferTimeScreenIds : CalculatorIds {
  static constexpr int kDialog = 133;

  static constexpr int kSizeField = 1113;
  static constexpr int kSizeUnitCombo = kUnitCombo;  // "Bytes", "KB", "MB", "GB"
  static constexpr int kTimesList = res::kControlList;  // a link and its time a row

  static constexpr int kSizeFieldLimit = 16;
};

}  // namespace mx::calc
