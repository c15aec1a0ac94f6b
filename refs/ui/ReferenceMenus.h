#pragma once

// The reference screens' menu bars: Find and Find Again (116), About (120), the anniversaries'
// Done (59137) and the find-code dialog's Done and Cancel (59139).

#include "refs/ui/FindCodeIds.h"
#include "refs/ui/ReferenceIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

#include <array>

namespace mx::res {

namespace reference_menus {
using refs::AboutMenuIds;
using refs::FindCodeIds;
// Soft keys, left to right: label string, command, popup (-1 for a command key), image (-1 for
// a text key), whether it starts disabled.
inline constexpr MenuBarButton kFind[] = {
    {FindCodeIds::kStringFind, FindCodeIds::kCommandFind, -1, -1},
    {FindCodeIds::kStringFindAgain, FindCodeIds::kCommandFindAgain, -1, -1, true},
};
inline constexpr MenuBarButton kAbout[] = {{AboutMenuIds::kStringAbout, AboutMenuIds::kCommandAbout, -1, -1}};
inline constexpr MenuBarButton kDone[] = {{refs::kCommandDone, refs::kCommandDone, -1, -1}};
inline constexpr MenuBarButton kDoneCancel[] = {
    {refs::kCommandDone, refs::kCommandDone, -1, -1},
    {refs::kCommandCancel, refs::kCommandCancel, -1, -1},
};
}  // namespace reference_menus

inline constexpr std::array<Menu, 0> kReferenceMenus{};
static_assert(detail::SortedById<Menu>(kReferenceMenus));

inline constexpr MenuBar kReferenceMenuBars[] = {
    {refs::FindCodeIds::kMenuBar, 0, reference_menus::kFind},
    {refs::AboutMenuIds::kMenuBar, 0, reference_menus::kAbout},
    {refs::DoneMenuIds::kMenuBar, 0, reference_menus::kDone},
    {refs::FindCodeIds::kDialogMenuBar, 0, reference_menus::kDoneCancel},
};
static_assert(detail::SortedById<MenuBar>(kReferenceMenuBars));

}  // namespace mx::res
