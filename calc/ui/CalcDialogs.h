#pragma once

// The calculator screens' dialog templates.

#include "calc/ui/AddDaysScreenIds.h"
#include "calc/ui/AntennaScreenIds.h"
#include "calc/ui/AreaVolumeScreenIds.h"
#include "calc/ui/BmiScreenIds.h"
#include "calc/ui/CircleScreenIds.h"
#include "calc/ui/DaysBetweenScreenIds.h"
#include "calc/ui/ElectricalScreenIds.h"
#include "calc/ui/HumidexScreenIds.h"
#include "calc/ui/NumberBaseScreenIds.h"
#include "calc/ui/PackageScreenIds.h"
#include "calc/ui/SexagesimalScreenIds.h"
#include "calc/ui/TipScreenIds.h"
#include "calc/ui/TransferTimeScreenIds.h"
#include "calc/ui/WindchillScreenIds.h"

#include "screenparts/KeypadIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

namespace calc_dialogs {
using calc::AddDaysScreenIds;
using calc::AntennaScreenIds;
using calc::AreaVolumeScreenIds;
using calc::BmiScreenIds;
using calc::CircleScreenIds;
using calc::DaysBetweenScreenIds;
using calc::ElectricalScreenIds;
using calc::HumidexScreenIds;
using calc::NumberBaseScreenIds;
using calc::PackageScreenIds;
using calc::SexagesimalScreenIds;
using calc::TipScreenIds;
using calc::TransferTimeScreenIds;
using calc::WindchillScreenIds;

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
    {AddDaysScreenIds::kSubtractRadio, ControlKind::RadioButton, 47, 18, 44, 10, u"Subtract"},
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

inline constexpr ControlTemplate kNumberBaseControls[] = {
    {NumberBaseScreenIds::kDecimalLabel, ControlKind::Label, 2, 3, 95, 8, u"Decimal:"},
    {NumberBaseScreenIds::kDecimalField, ControlKind::Edit, 2, 13, 156, 12, u"", kEditFieldStyle},
    {NumberBaseScreenIds::kHexadecimalLabel, ControlKind::Label, 2, 27, 95, 8, u"Hexadecimal:"},
    {NumberBaseScreenIds::kHexadecimalField, ControlKind::Edit, 2, 36, 156, 12, u"", kEditFieldStyle},
    {NumberBaseScreenIds::kOctalLabel, ControlKind::Label, 2, 50, 95, 8, u"Octal:"},
    {NumberBaseScreenIds::kOctalField, ControlKind::Edit, 2, 59, 156, 12, u"", kEditFieldStyle},
    {NumberBaseScreenIds::kBinaryLabel, ControlKind::Label, 2, 72, 95, 8, u"Binary:"},
    {NumberBaseScreenIds::kBinaryField, ControlKind::Edit, 2, 81, 156, 12, u"", kEditFieldStyle},
    {kKeyDigit0 + 7, ControlKind::OwnerDrawButton, 2, 96, 17, 16, u"7"},
    {kKeyDigit0 + 8, ControlKind::OwnerDrawButton, 21, 96, 17, 16, u"8"},
    {kKeyDigit0 + 9, ControlKind::OwnerDrawButton, 39, 96, 17, 16, u"9"},
    {kKeyDigit0 + 4, ControlKind::OwnerDrawButton, 2, 113, 17, 16, u"4"},
    {kKeyDigit0 + 5, ControlKind::OwnerDrawButton, 21, 113, 17, 16, u"5"},
    {kKeyDigit0 + 6, ControlKind::OwnerDrawButton, 39, 113, 17, 16, u"6"},
    {kKeyDigit0 + 1, ControlKind::OwnerDrawButton, 2, 131, 17, 16, u"1"},
    {kKeyDigit0 + 2, ControlKind::OwnerDrawButton, 21, 131, 17, 16, u"2"},
    {kKeyDigit0 + 3, ControlKind::OwnerDrawButton, 39, 131, 17, 16, u"3"},
    {kKeyDigit0, ControlKind::OwnerDrawButton, 58, 131, 17, 16, u"0"},
    {kKeyHexA, ControlKind::OwnerDrawButton, 58, 96, 17, 16, u"A"},
    {kKeyHexA + 1, ControlKind::OwnerDrawButton, 76, 96, 17, 16, u"B"},
    {kKeyHexA + 2, ControlKind::OwnerDrawButton, 94, 96, 17, 16, u"C"},
    {kKeyHexA + 3, ControlKind::OwnerDrawButton, 58, 113, 17, 16, u"D"},
    {kKeyHexA + 4, ControlKind::OwnerDrawButton, 76, 113, 17, 16, u"E"},
    {kKeyHexA + 5, ControlKind::OwnerDrawButton, 94, 113, 17, 16, u"F"},
    {kKeyBackspace, ControlKind::OwnerDrawButton, 83, 131, 28, 16, u"<-"},
    {kKeyClear, ControlKind::OwnerDrawButton, 113, 131, 28, 16, u"C"},
};

inline constexpr ControlTemplate kPackageControls[] = {
    {PackageScreenIds::kHeading1, ControlKind::Label, 2, 2, 60, 8, u"Product 1"},
    {-1, ControlKind::Label, 2, 12, 22, 8, u"Price:"},
    {PackageScreenIds::kPrice1Field, ControlKind::Edit, 71, 10, 66, 12, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 25, 60, 8, u"Quantity/Weight:"},
    {PackageScreenIds::kQuantity1Field, ControlKind::Edit, 71, 23, 66, 12, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 38, 61, 8, u"Price/Quantity:"},
    {PackageScreenIds::kUnitPrice1Field, ControlKind::Edit, 71, 36, 66, 12, u"", kEditFieldStyle | kReadOnly},
    {PackageScreenIds::kHeading2, ControlKind::Label, 2, 50, 64, 8, u"Product 2"},
    {-1, ControlKind::Label, 2, 61, 22, 8, u"Price:"},
    {PackageScreenIds::kPrice2Field, ControlKind::Edit, 71, 59, 66, 12, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 74, 60, 8, u"Quantity/Weight:"},
    {PackageScreenIds::kQuantity2Field, ControlKind::Edit, 71, 72, 66, 12, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 87, 61, 8, u"Price/Quantity:"},
    {PackageScreenIds::kUnitPrice2Field, ControlKind::Edit, 71, 86, 66, 12, u"", kEditFieldStyle | kReadOnly},
    {kKeyDigit0 + 7, ControlKind::OwnerDrawButton, 2, 98, 17, 16, u"7"},
    {kKeyDigit0 + 8, ControlKind::OwnerDrawButton, 20, 98, 17, 16, u"8"},
    {kKeyDigit0 + 9, ControlKind::OwnerDrawButton, 38, 98, 17, 16, u"9"},
    {kKeyDigit0 + 4, ControlKind::OwnerDrawButton, 2, 114, 17, 16, u"4"},
    {kKeyDigit0 + 5, ControlKind::OwnerDrawButton, 20, 114, 17, 16, u"5"},
    {kKeyDigit0 + 6, ControlKind::OwnerDrawButton, 38, 114, 17, 16, u"6"},
    {kKeyDigit0 + 1, ControlKind::OwnerDrawButton, 2, 130, 17, 16, u"1"},
    {kKeyDigit0 + 2, ControlKind::OwnerDrawButton, 20, 130, 17, 16, u"2"},
    {kKeyDigit0 + 3, ControlKind::OwnerDrawButton, 38, 130, 17, 16, u"3"},
    {kKeyBackspace, ControlKind::OwnerDrawButton, 58, 130, 28, 16, u"<-"},
    {kKeyDigit0, ControlKind::OwnerDrawButton, 20, 146, 17, 16, u"0"},
    {kKeyPoint, ControlKind::OwnerDrawButton, 38, 146, 17, 16, u"."},
    {kKeyClear, ControlKind::OwnerDrawButton, 58, 146, 28, 16, u"C"},
};

inline constexpr ControlTemplate kWindchillControls[] = {
    {-1, ControlKind::Label, 2, 2, 50, 8, u"Temperature:"},
    {WindchillScreenIds::kTemperatureField, ControlKind::Edit, 2, 12, 59, 13, u"", kEditFieldStyle},
    {WindchillScreenIds::kTemperatureUnitCombo, ControlKind::ComboDropDownList, 64, 12, 48, 81, u""},
    {-1, ControlKind::Label, 2, 29, 50, 8, u"Wind Speed:"},
    {WindchillScreenIds::kWindSpeedField, ControlKind::Edit, 2, 39, 59, 13, u"", kEditFieldStyle},
    {WindchillScreenIds::kWindUnitCombo, ControlKind::ComboDropDownList, 64, 39, 48, 81, u""},
    {WindchillScreenIds::kLinkLabel, ControlKind::Label, 2, 58, 34, 8, u"Windchill:"},
    {WindchillScreenIds::kResultField, ControlKind::Edit, 2, 67, 110, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::SipPreference, 151, 14, 6, 6, u"", kHidden},
};

inline constexpr ControlTemplate kBmiControls[] = {
    {-1, ControlKind::Label, 2, 4, 18, 8, u"Unit:"},
    {BmiScreenIds::kBodyUnitCombo, ControlKind::ComboDropDownList, 34, 2, 70, 47, u""},
    {-1, ControlKind::Label, 2, 20, 29, 8, u"Weight:"},
    {BmiScreenIds::kWeightField, ControlKind::Edit, 34, 18, 50, 13, u"", kEditFieldStyle},
    {BmiScreenIds::kWeightUnitLabel, ControlKind::Label, 90, 20, 25, 8, u"kg"},
    {-1, ControlKind::Label, 2, 34, 29, 8, u"Height:"},
    {BmiScreenIds::kHeightField, ControlKind::Edit, 34, 32, 50, 13, u"", kEditFieldStyle},
    {BmiScreenIds::kHeightUnitLabel, ControlKind::Label, 90, 34, 25, 8, u"m"},
    {-1, ControlKind::Label, 2, 57, 18, 8, u"BMI:"},
    {BmiScreenIds::kIndexLabel, ControlKind::Label, 67, 57, 29, 8, u"0"},
    {-1, ControlKind::Label, 2, 69, 65, 8, u"WHO classification:"},
    {BmiScreenIds::kWhoClassLabel, ControlKind::Label, 2, 79, 155, 8, u""},
    {-1, ControlKind::Label, 2, 90, 65, 8, u"Asian classification:"},
    {BmiScreenIds::kAsianClassLabel, ControlKind::Label, 2, 100, 155, 8, u""},
    {-1, ControlKind::SipPreference, 149, 39, 8, 7, u"", kHidden},
};

inline constexpr ControlTemplate kTipControls[] = {
    {-1, ControlKind::Label, 3, 4, 65, 8, u"Amount before tax:"},
    {TipScreenIds::kBeforeTaxField, ControlKind::Edit, 72, 2, 57, 14, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 3, 20, 64, 8, u"Amount after tax:"},
    {TipScreenIds::kAfterTaxField, ControlKind::Edit, 72, 17, 57, 14, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 2, 36, 16, 8, u"Tip:"},
    {TipScreenIds::kPercentCombo, ControlKind::ComboDropDown, 72, 33, 57, 71, u""},
    {-1, ControlKind::Label, 135, 36, 11, 8, u"%"},
    {-1, ControlKind::Label, 2, 52, 62, 8, u"Number of people:"},
    {TipScreenIds::kPeopleCombo, ControlKind::ComboDropDown, 72, 49, 57, 70, u""},
    {TipScreenIds::kBeforeTaxCheck, ControlKind::CheckBox, 2, 68, 95, 10, u"Calculate tip before tax"},
    {-1, ControlKind::SipPreference, 147, 2, 10, 9, u"", kHidden},
};

inline constexpr ControlTemplate kSexagesimalControls[] = {
    {SexagesimalScreenIds::kDecimalRadio, ControlKind::RadioButton, 2, 3, 42, 10, u"Decimal"},
    {SexagesimalScreenIds::kSexagesimalRadio, ControlKind::RadioButton, 62, 3, 96, 10, u"Degreee/Minute/Second"},
    {-1, ControlKind::Label, 2, 22, 33, 8, u"Decimal:"},
    {SexagesimalScreenIds::kDecimalField, ControlKind::Edit, 48, 20, 100, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 70, 46, 10, 8, u"°"},
    {-1, ControlKind::Label, 103, 46, 10, 8, u"'"},
    {-1, ControlKind::Label, 139, 46, 10, 8, u"\""},
    {-1, ControlKind::Label, 2, 60, 44, 8, u"Sexagesimal:"},
    {SexagesimalScreenIds::kDegreesField, ControlKind::Edit, 48, 58, 31, 13, u"", kEditFieldStyle | kReadOnly},
    {SexagesimalScreenIds::kMinutesField, ControlKind::Edit, 82, 58, 31, 13, u"", kEditFieldStyle | kReadOnly},
    {SexagesimalScreenIds::kSecondsField, ControlKind::Edit, 116, 58, 31, 13, u"", kEditFieldStyle | kReadOnly},
    {-1, ControlKind::SipPreference, 150, 73, 7, 6, u"", kHidden},
};

inline constexpr ControlTemplate kTransferTimeControls[] = {
    {-1, ControlKind::Label, 2, 4, 31, 8, u"File size:"},
    {TransferTimeScreenIds::kSizeField, ControlKind::Edit, 35, 2, 54, 14, u"", kEditFieldStyle},
    {TransferTimeScreenIds::kSizeUnitCombo, ControlKind::ComboDropDownList, 93, 2, 56, 70, u""},
    {-1, ControlKind::Label, 2, 19, 96, 8, u"Estimated file transfer time:"},
    {TransferTimeScreenIds::kTimesList, ControlKind::ListView, 2, 30, 155, 81, u"", kReportListStyle},
    {-1, ControlKind::SipPreference, 153, 14, 7, 7, u"", kHidden},
};

inline constexpr ControlTemplate kAntennaControls[] = {
    {-1, ControlKind::Label, 2, 4, 65, 8, u"Frequency:"},
    {AntennaScreenIds::kFrequencyField, ControlKind::Edit, 69, 2, 58, 14, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 133, 4, 17, 8, u"Mhz"},
    {-1, ControlKind::Label, 2, 20, 75, 8, u"Antenna wavelength:"},
    {AntennaScreenIds::kFractionCombo, ControlKind::ComboDropDownList, 79, 19, 48, 85, u""},
    {-1, ControlKind::Label, 2, 41, 92, 8, u"Antenna vertical length:"},
    {AntennaScreenIds::kLengthLabel, ControlKind::Label, 2, 55, 155, 23, u""},
    {-1, ControlKind::SipPreference, 153, 18, 6, 6, u"", kHidden},
};

inline constexpr ControlTemplate kHumidexControls[] = {
    {-1, ControlKind::Label, 2, 2, 50, 8, u"Temperature:"},
    {HumidexScreenIds::kTemperatureField, ControlKind::Edit, 2, 12, 59, 13, u"", kEditFieldStyle},
    {HumidexScreenIds::kTemperatureUnitCombo, ControlKind::ComboDropDownList, 64, 12, 48, 81, u""},
    {-1, ControlKind::Label, 2, 29, 61, 8, u"Relative humidity:"},
    {HumidexScreenIds::kHumidityField, ControlKind::Edit, 2, 39, 59, 13, u"", kEditFieldStyle},
    {-1, ControlKind::Label, 65, 41, 10, 8, u"%"},
    {HumidexScreenIds::kLinkLabel, ControlKind::Label, 2, 58, 34, 8, u"Humidex:"},
    {HumidexScreenIds::kHumidexLabel, ControlKind::Label, 2, 68, 155, 21, u""},
    {-1, ControlKind::SipPreference, 151, 14, 6, 6, u"", kHidden},
};

}  // namespace calc_dialogs

inline constexpr DialogTemplate kCalcDialogs[] = {
    {calc::NumberBaseScreenIds::kDialog, u"Base Conversion", kTahoma, 8, 160, 163, calc_dialogs::kNumberBaseControls},
    {calc::PackageScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 164, calc_dialogs::kPackageControls},
    {calc::DaysBetweenScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kDaysBetweenControls},
    {calc::CircleScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kCircleControls},
    {calc::ElectricalScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kElectricalControls},
    {calc::AreaVolumeScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kAreaVolumeControls},
    {calc::WindchillScreenIds::kDialog, u"Windchill", kTahoma, 8, 160, 129, calc_dialogs::kWindchillControls},
    {calc::BmiScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kBmiControls},
    {calc::TipScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, calc_dialogs::kTipControls},
    {calc::SexagesimalScreenIds::kDialog, u"Decimal/Sexagesimal Conversion", kTahoma, 8, 160, 113,
     calc_dialogs::kSexagesimalControls},
    {calc::TransferTimeScreenIds::kDialog, u"File Transfer Time", kTahoma, 8, 160, 113,
     calc_dialogs::kTransferTimeControls},
    {calc::AntennaScreenIds::kDialog, u"Amateur Vertical Antenna", kTahoma, 8, 160, 113,
     calc_dialogs::kAntennaControls},
    {calc::AddDaysScreenIds::kDialog, u"Add/Subtract Days", kTahoma, 8, 160, 108, calc_dialogs::kAddDaysControls},
    {calc::HumidexScreenIds::kDialog, u"Humidex", kTahoma, 8, 160, 107, calc_dialogs::kHumidexControls},
};
static_assert(detail::SortedById<DialogTemplate>(kCalcDialogs));

}  // namespace mx::res
