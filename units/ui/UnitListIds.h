#pragma once

// The unit list's dialog 132: list view 1018 alone.

namespace mx::units {

struct UnitListIds {
  static constexpr int kDialog = 132;
};

}  // namespace mx::units
