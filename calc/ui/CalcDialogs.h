#pragma once

// The calculator screens' dialog templates.

#include "calc/ui/AddDaysScreenIds.h"
#include "calc/ui/AreaVolumeScreenIds.h"
#include "calc/ui/CircleScreenIds.h"
#include "calc/ui/DaysBetweenScreenIds.h"
#include "calc/ui/ElectricalScreenIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

namespace calc_dialogs {
using calc::AddDaysScreenIds;
using calc::AreaVolumeScreenIds;
using calc::CircleScreenIds;
using calc::DaysBetweenScreenIds;
using calc::ElectricalScreenIds;

inline constexpr ControlTemplate kDaysBetweenControls[] = {
    {-1, ControlKind::Label, 2, 5, 22, 8, u"From:"},
    {DaysBetweenScreenIds::kFromPicker, ControlKind::DatePicker, 30, 3, 91, 13, u""},
    {-1, ControlKind::Label, 2, 21, 22, 8, u"To:"},
    {DaysBetweenScreenIds::kToPicker, ControlKind::DatePicker, 30, 19, 91, 13, u""},
    {-1, ControlKind::Label, 2, 41, 23, 8, u"Days:"},
    {DaysBetweenScreenIds::kDaysField, ControlKind::Edit, 30, 39, 90, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::SipPreference, 137, 17, 6, 6, u"", kHidden},
};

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


inline constexpr ControlTemplate kElectricalControls[] = {
    {-1, ControlKind::Label, 2, 4, 36, 8, u"Calculate:"},
    {ElectricalScreenIds::kFormulaCombo, ControlKind::ComboDropDownList, 39, 2, 118, 127, u""},
    {-1, ControlKind::Label, 2, 19, 24, 8, u"Watt:"},
    {ElectricalScreenIds::kWattField, ControlKind::Edit, 39, 17, 118, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 34, 32, 8, u"Voltage:"},
    {ElectricalScreenIds::kVoltageField, ControlKind::Edit, 39, 32, 118, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 49, 24, 8, u"Ohm:"},
    {ElectricalScreenIds::kOhmField, ControlKind::Edit, 39, 47, 118, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 64, 30, 8, u"Ampere:"},
    {ElectricalScreenIds::kAmpereField, ControlKind::Edit, 39, 62, 118, 13, u"", kEditFieldStyle},
    {-1, ControlKind::SipPreference, 151, 14, 6, 6, u"", kHidden},
};

inline constexpr ControlTemplate kAreaVolumeControls[] = {
    {-1, ControlKind::Label, 2, 4, 35, 8, u"Calculate:"},
    {AreaVolumeScreenIds::kFormulaCombo, ControlKind::ComboDropDownList, 37, 2, 120, 122, u""},
    {-1, ControlKind::Label, 2, 19, 21, 8, u"Base:"},
    {AreaVolumeScreenIds::kBaseField, ControlKind::Edit, 37, 16, 120, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 34, 26, 8, u"Width:"},
    {AreaVolumeScreenIds::kWidthField, ControlKind::Edit, 37, 31, 120, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 48, 29, 8, u"Height:"},
    {AreaVolumeScreenIds::kHeightField, ControlKind::Edit, 37, 45, 120, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 63, 27, 8, u"Result:"},
    {AreaVolumeScreenIds::kResultField, ControlKind::Edit, 37, 60, 120, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::SipPreference, 2, 87, 6, 6, u"", kHidden},
};

inline constexpr ControlTemplate kAddDaysControls[] = {
    {-1, ControlKind::Label, 2, 4, 21, 8, u"From:"},
    {AddDaysScreenIds::kFromPicker, ControlKind::DatePicker, 27, 2, 74, 13, u""},
    {AddDaysScreenIds::kAddRadio, ControlKind::RadioButton, 2, 18, 29, 10, u"Add"},
    {AddDaysScreenIds::kSubtractRadio, ControlKind::RadioButton, 47, 18, 43, 10, u"Subtract"},
    {AddDaysScreenIds::kExcludeWeekendsBox, ControlKind::CheckBox, 2, 30, 147, 10,
     u"Exclude weekends (Saturday && Sunday)"},
    {-1, ControlKind::Label, 2, 44, 27, 8, u"Year(s):"},
    {AddDaysScreenIds::kYearsField, ControlKind::Edit, 41, 42, 40, 14, u"", kEditFieldStyle | kNumber},
    {AddDaysScreenIds::kYearsUpDown, ControlKind::UpDown, 82, 42, 13, 14, u""},
    {-1, ControlKind::Label, 2, 59, 34, 8, u"Month(s):"},
    {AddDaysScreenIds::kMonthsField, ControlKind::Edit, 41, 57, 40, 14, u"", kEditFieldStyle | kNumber},
    {AddDaysScreenIds::kMonthsUpDown, ControlKind::UpDown, 82, 57, 13, 14, u""},
    {-1, ControlKind::Label, 2, 74, 34, 8, u"Day(s):"},
    {AddDaysScreenIds::kDaysField, ControlKind::Edit, 41, 72, 40, 14, u"", kEditFieldStyle | kNumber},
    {AddDaysScreenIds::kDaysUpDown, ControlKind::UpDown, 82, 72, 13, 14, u""},
    {-1, ControlKind::Label, 2, 88, 19, 8, u"Date:"},
    {AddDaysScreenIds::kDateLabel, ControlKind::Label, 25, 88, 133, 8, u""},
};

}  // namespace calc_dialogs

inline constexpr DialogTemplate kCalcDialogs[] = {
    {calc::DaysBetweenScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kDaysBetweenControls},
    {calc::CircleScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kCircleControls},
    {calc::ElectricalScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kElectricalControls},
    {calc::AreaVolumeScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kAreaVolumeControls},
    {calc::AddDaysScreenIds::kDialog, u"Add/Subtract Days", kTahoma, 8, 160, 108, calc_dialogs::kAddDaysControls},
};
static_assert(detail::SortedById<DialogTemplate>(kCalcDialogs));

}  // namespace mx::res
