#pragma once

// The unit screens' icons (res/icons/svg/<id>/).

namespace mx::res {

inline constexpr int kIconSwap = 130;
inline constexpr int kIconCategoryRow = 132;
inline constexpr int kIconUnitButton = 133;

}  // namespace mx::res
