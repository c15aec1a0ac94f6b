#pragma once

// The program shell's dialog templates: About, Options and the list screens'.

#include "screenparts/OptionsIds.h"
#include "app/screens/AboutIds.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include "ProgramVersion.h"

namespace mx::res {

namespace app_dialogs {
inline constexpr ControlTemplate kAboutControls[] = {
    {-1, ControlKind::Icon, 2, 6, 20, 20, u"", kStyleNone, kIconProgram},
    {AboutIds::kProgramName, ControlKind::Label, 30, 6, 118, 8, u"Mensurix"},
    {-1, ControlKind::Label, 30, 15, 26, 8, u"Version"},
    {-1, ControlKind::Label, 56, 15, 59, 8, kProgramVersion},
};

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

}  // namespace app_dialogs

inline constexpr DialogTemplate kAppDialogs[] = {
    {AboutIds::kDialog, u"About", kTahoma, 8, 160, 113, app_dialogs::kAboutControls},
    {OptionsIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, app_dialogs::kOptionsControls},
    {kDialogList, u"Mensurix", kTahoma, 8, 160, 161, app_dialogs::kListControls},
};
static_assert(detail::SortedById<DialogTemplate>(kAppDialogs));

}  // namespace mx::res
