#pragma once

// The calculators' menus and menu bars: number bases (108), package comparison (109),
// decimal/sexagesimal (111) and the single "Calculate" key of the others (121).

#include "calc/ui/CalculatorIds.h"
#include "calc/ui/NumberBaseScreenIds.h"
#include "calc/ui/PackageScreenIds.h"
#include "calc/ui/SexagesimalScreenIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

namespace calc_menus {
using calc::CalculatorIds;
using calc::NumberBaseScreenIds;
using calc::PackageScreenIds;
using calc::SexagesimalScreenIds;

// The number base screen's "Edit".
inline constexpr MenuItem kNumberBaseEditItems[] = {
    {NumberBaseScreenIds::kCommandCopyDecimal, u"Base 1"},
    {NumberBaseScreenIds::kCommandCopyHexadecimal, u"Base 2"},
    {NumberBaseScreenIds::kCommandCopyOctal, u"Base 3"},
    {NumberBaseScreenIds::kCommandPaste, u"Paste"},
};
inline constexpr PopupMenu kMenu108[] = {
    {u"Edit", kNumberBaseEditItems},
};

// Soft keys, left to right: label string, command, popup of the bar's menu (-1 for a command
// key), image (-1 for a text key). A drop-down key whose command no screen names carries its
// label's string id.
inline constexpr MenuBarButton kBar108[] = {{40008, NumberBaseScreenIds::kCommandConvert, -1, -1}, {40023, 40023, 0, -1}};
inline constexpr MenuBarButton kBar109[] = {{40091, PackageScreenIds::kCommandUnitPrices, -1, -1},
                                            {40009, CalculatorIds::kCommandClearAll, -1, -1}};
inline constexpr MenuBarButton kBar111[] = {{40008, SexagesimalScreenIds::kCommandConvert, -1, -1},
                                            {40009, CalculatorIds::kCommandClearAll, -1, -1}};
inline constexpr MenuBarButton kBar121[] = {{40091, CalculatorIds::kCommandCalculate, -1, -1}};
}  // namespace calc_menus

inline constexpr Menu kCalcMenus[] = {
    {calc::NumberBaseScreenIds::kMenu, calc_menus::kMenu108},
};
static_assert(detail::SortedById<Menu>(kCalcMenus));

inline constexpr MenuBar kCalcMenuBars[] = {
    {calc::NumberBaseScreenIds::kMenuBar, calc::NumberBaseScreenIds::kMenu, calc_menus::kBar108},
    {calc::PackageScreenIds::kMenuBar, 0, calc_menus::kBar109},
    {calc::SexagesimalScreenIds::kMenuBar, 0, calc_menus::kBar111},
    {calc::CalculatorIds::kMenuBarCalculate, 0, calc_menus::kBar121},
};
static_assert(detail::SortedById<MenuBar>(kCalcMenuBars));

}  // namespace mx::res
