#pragma once

#include "platform/qt/Messages.h"

namespace mx::units {

// A unit button posts it to its screen after a pick; wParam: the picked unit's index.
inline constexpr platform::MessageCode WM_UNITPICKED = platform::WM_USER + 111;

}  // namespace mx::units
