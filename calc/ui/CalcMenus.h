#pragma once

// The calculators' menus and menu bars: number bases (108), package comparison (109),
// decimal/sexagesimal (111) and the single "Calculate" key of the others (121).

#include "calc/ui/CalculatorIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

namespace calc_menus {
using calc::CalculatorIds;

// The number base screen's "Edit".
inline constexpr MenuItem kNumberBaseEditItems[] = {
    {40035, u"Base 1"},
    {40036, u"Base 2"},
    {40037, u"Base 3"},
    {40025, u"Paste"},
};
inline constexpr PopupMenu kMenu108[] = {
    {u"Edit", kNumberBaseEditItems},
};

// Soft keys, left to right: label string, command, popup of the bar's menu (-1 for a command
// key), image (-1 for a text key). A drop-down key whose command no screen names carries its
// label's string id.
inline constexpr MenuBarButton kBar108[] = {{40008, 101, -1, -1}, {40023, 40023, 0, -1}};
inline constexpr MenuBarButton kBar109[] = {{40091, 101, -1, -1}, {40009, CalculatorIds::kCommandClearAll, -1, -1}};
inline constexpr MenuBarButton kBar111[] = {{40008, 101, -1, -1}, {40009, CalculatorIds::kCommandClearAll, -1, -1}};
inline constexpr MenuBarButton kBar121[] = {{40091, CalculatorIds::kCommandCalculate, -1, -1}};
}  // namespace calc_menus

inline constexpr Menu kCalcMenus[] = {
    {108, calc_menus::kMenu108},
};
static_assert(detail::SortedById<Menu>(kCalcMenus));

inline constexpr MenuBar kCalcMenuBars[] = {
    {108, 108, calc_menus::kBar108},
    {109, 0, calc_menus::kBar109},
    {111, 0, calc_menus::kBar111},
    {calc::CalculatorIds::kMenuBarCalculate, 0, calc_menus::kBar121},
};
static_assert(detail::SortedById<MenuBar>(kCalcMenuBars));

}  // namespace mx::res
