#pragma once

// What the screen parts bring to the program: the list screens' dialog, the Options screen with
// its decimal-places choices, the invalid-value and help messages, the soft-key labels of more
// than one subsystem's menu bars, and the empty menu bar.

#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"
#include "screenparts/OptionsIds.h"
#include "screenparts/SharedIds.h"

namespace mx::res {

namespace screen_part_tables {

inline constexpr ControlTemplate kOptionsControls[] = {
    {OptionsIds::kHeading, ControlKind::Label, 2, 2, 81, 8, u"Display Options"},
    {OptionsIds::kDigitGrouping, ControlKind::CheckBox, 2, 15, 80, 14, u"Digit grouping"},
    {-1, ControlKind::Label, 2, 34, 92, 8, u"Number of decimal places:"},
    {OptionsIds::kDecimalPlaces, ControlKind::ComboDropDownList, 95, 33, 62, 71, u"", kVerticalScroll},
    {-1, ControlKind::Label, 2, 47, 83, 21, u"(Except for monetary amounts)"},
};

// Home, References, Calculations and the category chooser.
inline constexpr ControlTemplate kListControls[] = {
    {kControlList, ControlKind::ListView, 0, 0, 160, 161, u"", kReportListStyle | kSortAscending},
};

inline constexpr DialogTemplate kDialogs[] = {
    {OptionsIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, kOptionsControls},
    {kDialogList, u"Mensurix", kTahoma, 8, 160, 161, kListControls},
};
static_assert(detail::SortedById<DialogTemplate>(kDialogs));

inline constexpr StringEntry kStrings[] = {
    {kStringInvalidValue, u"Invalid value."},
    // The decimal-places choices, by DeciSize.
    {OptionsIds::kStringDecimalPlacesFirst, u"(Unlimited)"},
    {101, u"2"},
    {102, u"4"},
    {103, u"6"},
    {104, u"8"},
    // Soft-key labels of more than one subsystem's menu bars.
    {40003, u"Tools"},
    {40008, u"Convert"},
    {40023, u"Edit"},
    {kStringHelpNotShown,
     u"The help cannot be shown: no program on this desktop opens the help file Mensurix.htm.\n\n"
     u"Install a web browser, or choose one for web pages in the desktop's settings, and try again."},
};
static_assert(detail::SortedById<StringEntry>(kStrings));

inline constexpr MenuBar kMenuBars[] = {
    {kMenuBarEmpty, 0, {}},  // only the input-panel button
};
static_assert(detail::SortedById<MenuBar>(kMenuBars));

}  // namespace screen_part_tables

inline constexpr ResourceSet kScreenPartResources{.dialogs = screen_part_tables::kDialogs,
                                                  .strings = screen_part_tables::kStrings,
                                                  .menuBars = screen_part_tables::kMenuBars};

}  // namespace mx::res
