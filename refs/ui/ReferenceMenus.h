#pragma once

// The reference screens' menu bars: Find and Find Again (116), About (120), the anniversaries'
// Done (59137) and the find dialog's Done and Cancel (59139).

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include <array>

namespace mx::res {

namespace reference_menus {
// Soft keys, left to right: label string, command, popup (-1 for a command key), image (-1 for
// a text key), whether it starts disabled.
inline constexpr MenuBarButton kBar116[] = {{40071, 40072, -1, -1}, {40075, 40076, -1, -1, true}};
inline constexpr MenuBarButton kBar120[] = {{40090, 40004, -1, -1}};
inline constexpr MenuBarButton kBar59137[] = {{59280, 59280, -1, -1}};
inline constexpr MenuBarButton kBar59139[] = {{59280, 59280, -1, -1}, {59281, 59281, -1, -1}};
}  // namespace reference_menus

inline constexpr std::array<Menu, 0> kReferenceMenus{};
static_assert(detail::SortedById<Menu>(kReferenceMenus));

inline constexpr MenuBar kReferenceMenuBars[] = {
    {116, 0, reference_menus::kBar116},
    {120, 0, reference_menus::kBar120},
    {59137, 0, reference_menus::kBar59137},
    {59139, 0, reference_menus::kBar59139},
};
static_assert(detail::SortedById<MenuBar>(kReferenceMenuBars));

}  // namespace mx::res
