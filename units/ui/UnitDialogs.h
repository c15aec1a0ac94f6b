#pragma once

// The unit screens' dialog templates: the unit screen and the unit list.

#include "screenparts/KeypadIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"
#include "units/ui/UnitListIds.h"
#include "units/ui/UnitScreenIds.h"

namespace mx::res {

namespace unit_dialogs {
using units::UnitScreenIds;

inline constexpr ControlTemplate kUnitControls[] = {
    {UnitScreenIds::kFromLabel, ControlKind::Label, 2, 25, 22, 8, u"From:", kHidden},
    {UnitScreenIds::kFromField, ControlKind::Edit, 28, 23, 100, 13, u"", kEditFieldStyle},
    {UnitScreenIds::kFromButton, ControlKind::OwnerDrawButton, 26, 20, 127, 29, u""},
    {UnitScreenIds::kToLabel, ControlKind::Label, 2, 57, 22, 8, u"To:", kHidden},
    {UnitScreenIds::kToField, ControlKind::Edit, 28, 55, 100, 13, u"", kEditFieldStyle | kReadOnly},
    {UnitScreenIds::kToButton, ControlKind::OwnerDrawButton, 26, 51, 127, 29, u""},
    {UnitScreenIds::kConvert, ControlKind::OwnerDrawButton, 93, 84, 60, 16, u"Convert", res::kDefaultButton},
    {kKeyDigit0 + 7, ControlKind::OwnerDrawButton, 2, 84, 18, 16, u"7"},
    {kKeyDigit0 + 8, ControlKind::OwnerDrawButton, 22, 84, 18, 16, u"8"},
    {kKeyDigit0 + 9, ControlKind::OwnerDrawButton, 42, 84, 18, 16, u"9"},
    {kKeyDigit0 + 4, ControlKind::OwnerDrawButton, 2, 101, 18, 16, u"4"},
    {kKeyDigit0 + 5, ControlKind::OwnerDrawButton, 22, 101, 18, 16, u"5"},
    {kKeyDigit0 + 6, ControlKind::OwnerDrawButton, 42, 101, 18, 16, u"6"},
    {kKeyDigit0 + 1, ControlKind::OwnerDrawButton, 2, 119, 18, 16, u"1"},
    {kKeyDigit0 + 2, ControlKind::OwnerDrawButton, 22, 119, 18, 16, u"2"},
    {kKeyDigit0 + 3, ControlKind::OwnerDrawButton, 42, 119, 18, 16, u"3"},
    {kKeyBackspace, ControlKind::OwnerDrawButton, 62, 119, 25, 16, u"<-"},
    {kKeyDigit0, ControlKind::OwnerDrawButton, 2, 136, 18, 16, u"0"},
    {kKeyPoint, ControlKind::OwnerDrawButton, 22, 136, 18, 16, u"."},
    {kKeyMinus, ControlKind::OwnerDrawButton, 42, 136, 18, 16, u"-"},
    {kKeyClear, ControlKind::OwnerDrawButton, 62, 136, 25, 16, u"C"},
};

inline constexpr ControlTemplate kUnitListControls[] = {
    {kControlList, ControlKind::ListView, 0, 0, 160, 161, u"", kReportListStyle},
};

}  // namespace unit_dialogs

inline constexpr DialogTemplate kUnitDialogs[] = {
    {units::UnitScreenIds::kDialog, u"", kTahoma, 8, 160, 161, unit_dialogs::kUnitControls},
    {units::UnitListIds::kDialog, u"Mensurix", kTahoma, 9, 160, 161, unit_dialogs::kUnitListControls},
};
static_assert(detail::SortedById<DialogTemplate>(kUnitDialogs));

}  // namespace mx::res
