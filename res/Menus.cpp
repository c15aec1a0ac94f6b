#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {
namespace {

constexpr MenuItem kSeparator{0, u""};

// Menu 103: the unit screen's "Edit" and "Tools" drop-downs before version 5.
constexpr MenuItem kUnitEditItems[] = {
    {40024, u"Copy"},
    {40025, u"Paste"},
};
constexpr MenuItem kUnitToolsItems[] = {
    {40082, u"Calculator"},
    {40026, u"Options..."},
};
constexpr PopupMenu kMenu103[] = {
    {u"Edit", kUnitEditItems},
    {u"Tools", kUnitToolsItems},
};

// Menu 128: the unit screen's one "Menu" drop-down from version 5 on.
constexpr MenuItem kUnitMenuItems[] = {
    {40081, u"Swap Unit"},
    kSeparator,
    {0, u"Edit", kUnitEditItems},
    {40082, u"Calculator"},
    {40026, u"Options..."},
};
constexpr PopupMenu kMenu128[] = {
    {u"Menu", kUnitMenuItems},
};

// Menu 107: the currency screen's "Tools"; the screen rewrites the Swap and Copy texts with
// the codes of its targets each time the popup opens.
constexpr MenuItem kCurrencyEditItems[] = {
    {40035, u"Copy Currency 1"},
    {40036, u"Copy Currency 2"},
    {40037, u"Copy Currency 3"},
    {40038, u"Copy Currency 4"},
    {40025, u"Paste"},
};
constexpr MenuItem kCurrencyToolsItems[] = {
    {40113, u"Swap "},
    {40114, u"Swap"},
    {40115, u"Swap"},
    {40116, u"Swap"},
    kSeparator,
    {40053, u"About Currency Data..."},
    {40052, u"Update Currency Data"},
    kSeparator,
    {0, u"Edit", kCurrencyEditItems},
    {40060, u"Modify Rates"},
};
constexpr PopupMenu kMenu107[] = {
    {u"Tools", kCurrencyToolsItems},
};

// Menu 108: the number base screen's "Edit".
constexpr MenuItem kNumberBaseEditItems[] = {
    {40035, u"Base 1"},
    {40036, u"Base 2"},
    {40037, u"Base 3"},
    {40025, u"Paste"},
};
constexpr PopupMenu kMenu108[] = {
    {u"Edit", kNumberBaseEditItems},
};

// Menu 119: the euro screen disables its "Tools" key as it opens, so the popup stays empty.
constexpr PopupMenu kMenu119[] = {
    {u"Tools", {}},
};

constexpr Menu kMenus[] = {
    {103, kMenu103},
    {107, kMenu107},
    {108, kMenu108},
    {119, kMenu119},
    {128, kMenu128},
};
static_assert(detail::SortedById<Menu>(kMenus));

// Soft keys, left to right: label string, command, popup of the bar's menu (-1 for a command
// key), image (-1 for a text key). A drop-down key whose command no screen names carries its
// label's string id, so every key can be found by command.
constexpr MenuBarButton kBar107[] = {{40008, 101, -1, -1}, {40003, 40001, 0, -1}};
constexpr MenuBarButton kBar108[] = {{40008, 101, -1, -1}, {40023, 40023, 0, -1}};
constexpr MenuBarButton kBar109[] = {{40091, 101, -1, -1}, {40009, 1049, -1, -1}};
constexpr MenuBarButton kBar111[] = {{40008, 101, -1, -1}, {40009, 1049, -1, -1}};
constexpr MenuBarButton kBar116[] = {{40071, 40072, -1, -1}, {40075, 40076, -1, -1, true}};
constexpr MenuBarButton kBar119[] = {{40008, 101, -1, -1}, {40003, 40001, 0, -1}};
constexpr MenuBarButton kBar120[] = {{40090, 40004, -1, -1}};
constexpr MenuBarButton kBar121[] = {{40091, 40082, -1, -1}};
constexpr MenuBarButton kBar128[] = {
    {40041, 40040, -1, -1},
    {40023, 40023, 0, -1},
    {40003, 40003, 1, -1},
    {0, 40081, -1, 0},
};
constexpr MenuBarButton kBar59137[] = {{59280, 59280, -1, -1}};
constexpr MenuBarButton kBar59139[] = {{59280, 59280, -1, -1}, {59281, 59281, -1, -1}};
constexpr MenuBarButton kBar59394[] = {{59283, 40040, -1, -1}, {59282, 59282, 0, -1}};

constexpr MenuBar kMenuBars[] = {
    {0, 0, {}},  // the empty bar: only the input-panel button
    {107, 107, kBar107},
    {108, 108, kBar108},
    {109, 0, kBar109},
    {111, 0, kBar111},
    {116, 0, kBar116},
    {119, 119, kBar119},
    {120, 0, kBar120},
    {121, 0, kBar121},
    {128, 103, kBar128},
    {59137, 0, kBar59137},
    {59139, 0, kBar59139},
    {59394, 128, kBar59394},
};
static_assert(detail::SortedById<MenuBar>(kMenuBars));

}  // namespace

const Menu* FindMenu(int id) { return detail::FindById<Menu>(kMenus, id); }

const MenuBar* FindMenuBar(int id) { return detail::FindById<MenuBar>(kMenuBars, id); }

}  // namespace mx::res
