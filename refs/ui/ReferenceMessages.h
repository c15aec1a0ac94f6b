#pragma once

#include "platform/qt/Messages.h"

namespace mx::refs {

// The letter index bar posts it to its screen for a tap on a cell; wParam: the cell, 0 to 8.
inline constexpr platform::MessageCode WM_LETTERCELL = platform::WM_USER + 113;

}  // namespace mx::refs
