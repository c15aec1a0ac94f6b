#pragma once

// The calculator screens' dialog templates.

#include "calc/ui/CircleScreenIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

namespace calc_dialogs {
using calc::CircleScreenIds;

inline constexpr ControlTemplate kCircleControls[] = {
    {-1, ControlKind::Label, 2, 4, 32, 8, u"pi value:"},
    {CircleScreenIds::kPiField, ControlKind::Edit, 38, 2, 119, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::Label, 2, 22, 35, 8, u"Calculate:"},
    {CircleScreenIds::kFormulaCombo, ControlKind::ComboDropDownList, 38, 20, 119, 113, u""},
    {-1, ControlKind::Label, 2, 38, 31, 8, u"Radius:"},
    {CircleScreenIds::kRadiusField, ControlKind::Edit, 38, 35, 119, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 52, 26, 8, u"Angle:"},
    {CircleScreenIds::kAngleField, ControlKind::Edit, 38, 49, 56, 13, u"", kEditFieldStyle},
    {CircleScreenIds::kAngleUnitCombo, ControlKind::ComboDropDownList, 95, 49, 62, 63, u""},
    {-1, ControlKind::Label, 2, 67, 31, 8, u"Height:"},
    {CircleScreenIds::kHeightField, ControlKind::Edit, 38, 64, 119, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 84, 27, 8, u"Result:"},
    {CircleScreenIds::kResultField, ControlKind::Edit, 38, 81, 119, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::SipPreference, 151, 14, 6, 6, u"", kHidden},
};

}  // namespace calc_dialogs

inline constexpr DialogTemplate kCalcDialogs[] = {
    {calc::CircleScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kCircleControls},
};
static_assert(detail::SortedById<DialogTemplate>(kCalcDialogs));

}  // namespace mx::res
