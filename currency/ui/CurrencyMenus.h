#pragma once

// The menus and menu bars of the currency screen (107), the euro screen (119) and the source
// picker (153).

#include "currency/ui/CurrencyScreenIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

namespace currency_menus {
using S = currency::CurrencyScreenIds;

// The currency screen's "Tools"; the screen rewrites the Swap and Copy texts with the codes of
// its targets each time the popup opens.
inline constexpr MenuItem kEditItems[] = {
    {S::kCommandCopyFirst, u"Copy Currency 1"},
    {S::kCommandCopyFirst + 1, u"Copy Currency 2"},
    {S::kCommandCopyFirst + 2, u"Copy Currency 3"},
    {S::kCommandCopyLast, u"Copy Currency 4"},
    {S::kCommandPaste, u"Paste"},
};
inline constexpr MenuItem kToolsItems[] = {
    {S::kCommandSwapFirst, u"Swap "},
    {S::kCommandSwapFirst + 1, u"Swap"},
    {S::kCommandSwapFirst + 2, u"Swap"},
    {S::kCommandSwapLast, u"Swap"},
    kMenuSeparator,
    {S::kCommandAboutData, u"About Currency Data..."},
    {S::kCommandUpdate, u"Update Currency Data"},
    kMenuSeparator,
    {0, u"Edit", kEditItems},
    {S::kCommandModifyRates, u"Modify Rates"},
    kMenuSeparator,
    {S::kCommandAddFavourite, u"Add to favourites"},
    {S::kCommandRemoveFavourite, u"Remove from favourites"},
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
inline constexpr MenuBarButton kBar107[] = {{40008, S::kConvert, -1, -1}, {40003, S::kCommandTools, 0, -1}};
inline constexpr MenuBarButton kBar119[] = {{40008, S::kConvert, -1, -1}, {40003, S::kCommandTools, 0, -1}};

// The source picker's one drop-down key, for the selected favourite.
inline constexpr MenuItem kSourcePickerItems[] = {{S::kCommandRemoveFavourite, u"Remove from favourites"}};
inline constexpr PopupMenu kSourcePickerMenu[] = {{u"Tools", kSourcePickerItems}};
inline constexpr MenuBarButton kSourcePickerBar[] = {{40003, S::kCommandTools, 0, -1}};
}  // namespace currency_menus

inline constexpr Menu kCurrencyMenus[] = {
    {currency::CurrencyScreenIds::kMenuBar, currency_menus::kMenu107},
    {currency::CurrencyScreenIds::kEuroMenuBar, currency_menus::kMenu119},
    {currency::CurrencyScreenIds::kSourcePickerMenuBar, currency_menus::kSourcePickerMenu},
};
static_assert(detail::SortedById<Menu>(kCurrencyMenus));

inline constexpr MenuBar kCurrencyMenuBars[] = {
    {currency::CurrencyScreenIds::kMenuBar, currency::CurrencyScreenIds::kMenuBar, currency_menus::kBar107},
    {currency::CurrencyScreenIds::kEuroMenuBar, currency::CurrencyScreenIds::kEuroMenuBar, currency_menus::kBar119},
    {currency::CurrencyScreenIds::kSourcePickerMenuBar, currency::CurrencyScreenIds::kSourcePickerMenuBar,
     currency_menus::kSourcePickerBar},
};
static_assert(detail::SortedById<MenuBar>(kCurrencyMenuBars));

}  // namespace mx::res
