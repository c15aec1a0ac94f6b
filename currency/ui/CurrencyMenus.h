#pragma once

// The menus and menu bars of the currency screen (107) and the euro screen (119).

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

namespace currency_menus {
// The currency screen's "Tools"; the screen rewrites the Swap and Copy texts with the codes of
// its targets each time the popup opens.
inline constexpr MenuItem kEditItems[] = {
    {40035, u"Copy Currency 1"},
    {40036, u"Copy Currency 2"},
    {40037, u"Copy Currency 3"},
    {40038, u"Copy Currency 4"},
    {40025, u"Paste"},
};
inline constexpr MenuItem kToolsItems[] = {
    {40113, u"Swap "},
    {40114, u"Swap"},
    {40115, u"Swap"},
    {40116, u"Swap"},
    kMenuSeparator,
    {40053, u"About Currency Data..."},
    {40052, u"Update Currency Data"},
    kMenuSeparator,
    {0, u"Edit", kEditItems},
    {40060, u"Modify Rates"},
};
inline constexpr PopupMenu kMenu107[] = {
    {u"Tools", kToolsItems},
};

// The euro screen disables its "Tools" key as it opens, so the popup stays empty.
inline constexpr PopupMenu kMenu119[] = {
    {u"Tools", {}},
};

// Soft keys, left to right: label string, command, popup of the bar's menu (-1 for a command
// key), image (-1 for a text key). A drop-down key whose command no screen names carries its
// label's string id.
inline constexpr MenuBarButton kBar107[] = {{40008, 101, -1, -1}, {40003, 40001, 0, -1}};
inline constexpr MenuBarButton kBar119[] = {{40008, 101, -1, -1}, {40003, 40001, 0, -1}};
}  // namespace currency_menus

inline constexpr Menu kCurrencyMenus[] = {
    {107, currency_menus::kMenu107},
    {119, currency_menus::kMenu119},
};
static_assert(detail::SortedById<Menu>(kCurrencyMenus));

inline constexpr MenuBar kCurrencyMenuBars[] = {
    {107, 107, currency_menus::kBar107},
    {119, 119, currency_menus::kBar119},
};
static_assert(detail::SortedById<MenuBar>(kCurrencyMenuBars));

}  // namespace mx::res
