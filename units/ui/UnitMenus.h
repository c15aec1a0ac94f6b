#pragma once

// The unit screen's menus and menu bars, before version 5 and from it on.

#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"
#include "units/ui/UnitScreenIds.h"

namespace mx::res {

namespace unit_menus {
using Ids = units::UnitScreenIds;

// The "Edit" and "Tools" drop-downs before version 5.
inline constexpr MenuItem kEditItems[] = {
    {Ids::kCommandCopy, u"Copy"},
    {Ids::kCommandPaste, u"Paste"},
};
inline constexpr MenuItem kToolsItems[] = {
    {Ids::kCommandCalculator, u"Calculator"},
    {Ids::kCommandOptions, u"Options..."},
    kMenuSeparator,
    {Ids::kCommandRecent, u"Recent"},
    {Ids::kCommandAddFavourite, u"Add to favourites"},
    {Ids::kCommandRemoveFavourite, u"Remove from favourites"},
};
inline constexpr PopupMenu kMenuBefore5[] = {
    {u"Edit", kEditItems},
    {u"Tools", kToolsItems},
};

// The one "Menu" drop-down from version 5 on.
inline constexpr MenuItem kMenuItems[] = {
    {Ids::kCommandSwap, u"Swap Unit"},
    kMenuSeparator,
    {0, u"Edit", kEditItems},
    {Ids::kCommandCalculator, u"Calculator"},
    {Ids::kCommandOptions, u"Options..."},
    kMenuSeparator,
    {Ids::kCommandRecent, u"Recent"},
    {Ids::kCommandAddFavourite, u"Add to favourites"},
    {Ids::kCommandRemoveFavourite, u"Remove from favourites"},
};
inline constexpr PopupMenu kMenu[] = {
    {u"Menu", kMenuItems},
};

// Soft keys, left to right: label string, command, popup of the bar's menu (-1 for a command
// key), image (-1 for a text key). A drop-down key whose command no screen names carries its
// label's string id, so every key can be found by command.
inline constexpr MenuBarButton kBarBefore5[] = {
    {40041, Ids::kCommandChooseCategory, -1, -1},
    {40023, 40023, 0, -1},
    {40003, 40003, 1, -1},
    {0, Ids::kCommandSwap, -1, 0},
};
inline constexpr MenuBarButton kBar[] = {
    {59283, Ids::kCommandChooseCategory, -1, -1},
    {59282, 59282, 0, -1},
};

// The Recent list's one drop-down key, "Tools" (string 40003), for the selected favourite.
inline constexpr MenuItem kRecentItems[] = {{Ids::kCommandRemoveFavourite, u"Remove from favourites"}};
inline constexpr PopupMenu kRecentMenu[] = {{u"Tools", kRecentItems}};
inline constexpr MenuBarButton kRecentBar[] = {{40003, 40003, 0, -1}};
}  // namespace unit_menus

inline constexpr Menu kUnitMenus[] = {
    {units::UnitScreenIds::kMenuBefore5, unit_menus::kMenuBefore5},
    {units::UnitScreenIds::kMenu, unit_menus::kMenu},
    {units::UnitScreenIds::kRecentMenuBar, unit_menus::kRecentMenu},
};
static_assert(detail::SortedById<Menu>(kUnitMenus));

inline constexpr MenuBar kUnitMenuBars[] = {
    {units::UnitScreenIds::kMenuBarBefore5, units::UnitScreenIds::kMenuBefore5, unit_menus::kBarBefore5},
    {units::UnitScreenIds::kRecentMenuBar, units::UnitScreenIds::kRecentMenuBar, unit_menus::kRecentBar},
    {units::UnitScreenIds::kMenuBar, units::UnitScreenIds::kMenu, unit_menus::kBar},
};
static_assert(detail::SortedById<MenuBar>(kUnitMenuBars));

}  // namespace mx::res
