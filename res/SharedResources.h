#pragma once

// The strings and the menu bar that the screens of more than one subsystem share.

#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kSharedStrings[] = {
    {kStringInvalidValue, u"Invalid value."},
    // Soft-key labels of more than one subsystem's menu bars.
    {40003, u"Tools"},
    {40008, u"Convert"},
    {40023, u"Edit"},
};
static_assert(detail::SortedById<StringEntry>(kSharedStrings));

inline constexpr MenuBar kSharedMenuBars[] = {
    {kMenuBarEmpty, 0, {}},  // only the input-panel button
};
static_assert(detail::SortedById<MenuBar>(kSharedMenuBars));

}  // namespace mx::res
