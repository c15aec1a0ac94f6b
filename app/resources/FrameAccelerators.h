#pragma once

// The frame's keys: Ctrl+Q ends the program, Ctrl+R turns the window, Ctrl+plus and Ctrl+minus
// zoom through the handheld densities.

#include "app/screens/AppIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

namespace frame_accelerators {
inline constexpr Accelerator kFrame[] = {
    {u'Q', kCtrl, kCommandExit},
    {u'R', kCtrl, kCommandTurn},
    // Ctrl+plus: the key beside the Backspace (with or without Shift) and the numeric keypad's.
    {u'+', kCtrl, kCommandZoomIn},
    {u'+', kCtrl | kShift, kCommandZoomIn},
    {u'=', kCtrl, kCommandZoomIn},
    {u'-', kCtrl, kCommandZoomOut},
};
}  // namespace frame_accelerators

inline constexpr AcceleratorTable kAppAccelerators[] = {
    {kAcceleratorsFrame, frame_accelerators::kFrame},
};
static_assert(detail::SortedById<AcceleratorTable>(kAppAccelerators));

}  // namespace mx::res
