#pragma once

// The reference screens' menu bars: Find and Find Again (116), Find with Tools (117), About with
// Tools (120), Tools alone (150), the anniversaries' Done (59137) and the find-code dialog's Done
// and Cancel (59139).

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
using refs::CountryCardMenuIds;
// A drop-down key carries its label's string id as its command.
inline constexpr MenuBarButton kAbout[] = {
    {AboutMenuIds::kStringAbout, AboutMenuIds::kCommandAbout, -1, -1},
    {CountryCardMenuIds::kStringTools, CountryCardMenuIds::kStringTools, 0, -1},
};
inline constexpr MenuBarButton kTools[] = {{CountryCardMenuIds::kStringTools, CountryCardMenuIds::kStringTools, 0, -1}};
inline constexpr MenuItem kCountryCardItem = {CountryCardMenuIds::kCommandCountryCard, u"Country card"};
inline constexpr MenuItem kToolsItems[] = {kCountryCardItem};
inline constexpr PopupMenu kToolsMenu[] = {{u"Tools", kToolsItems}};
inline constexpr MenuBarButton kFindTools[] = {
    {FindCodeIds::kStringFind, FindCodeIds::kCommandFind, -1, -1},
    {CountryCardMenuIds::kStringTools, CountryCardMenuIds::kStringTools, 0, -1},
};
inline constexpr MenuItem kFindToolsItems[] = {{FindCodeIds::kCommandFindAgain, u"Find Again", {}, true}, kCountryCardItem};
inline constexpr PopupMenu kFindToolsMenu[] = {{u"Tools", kFindToolsItems}};
inline constexpr MenuBarButton kDone[] = {{refs::kCommandDone, refs::kCommandDone, -1, -1}};
inline constexpr MenuBarButton kDoneCancel[] = {
    {refs::kCommandDone, refs::kCommandDone, -1, -1},
    {refs::kCommandCancel, refs::kCommandCancel, -1, -1},
};
}  // namespace reference_menus

inline constexpr Menu kReferenceMenus[] = {
    {refs::DialingCodesMenuIds::kMenuBar, reference_menus::kFindToolsMenu},
    {refs::AboutMenuIds::kMenuBar, reference_menus::kToolsMenu},
    {refs::CountryCardMenuIds::kMenuBar, reference_menus::kToolsMenu},
};
static_assert(detail::SortedById<Menu>(kReferenceMenus));

inline constexpr MenuBar kReferenceMenuBars[] = {
    {refs::FindCodeIds::kMenuBar, 0, reference_menus::kFind},
    {refs::DialingCodesMenuIds::kMenuBar, refs::DialingCodesMenuIds::kMenuBar, reference_menus::kFindTools},
    {refs::AboutMenuIds::kMenuBar, refs::AboutMenuIds::kMenuBar, reference_menus::kAbout},
    {refs::CountryCardMenuIds::kMenuBar, refs::CountryCardMenuIds::kMenuBar, reference_menus::kTools},
    {refs::DoneMenuIds::kMenuBar, 0, reference_menus::kDone},
    {refs::FindCodeIds::kDialogMenuBar, 0, reference_menus::kDoneCancel},
};
static_assert(detail::SortedById<MenuBar>(kReferenceMenuBars));

}  // namespace mx::res
