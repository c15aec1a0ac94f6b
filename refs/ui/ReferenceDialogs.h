#pragma once

// The reference screens' dialog templates. Every one has the caption "Mensurix" but the
// find-code dialog's; each list view 1018 is a report view with single selection.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/EmergencyListIds.h"
#include "refs/ui/FindCodeIds.h"
#include "refs/ui/GroupListIds.h"
#include "refs/ui/SheetListIds.h"
#include "refs/ui/SocketListIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

namespace reference_dialogs {
using refs::EmergencyListIds;
using refs::FindCodeIds;
using refs::GroupListIds;
using refs::SheetListIds;
using refs::SocketListIds;
using refs::TaxInfoIds;

// A list with its headings, which are never clickable.
inline constexpr std::uint32_t kTableStyle = kSingleSelection;
// Rows kept sorted by their text, without headings.
inline constexpr std::uint32_t kSortedListStyle = kSingleSelection | kNoHeader | kSortAscending;

inline constexpr ControlTemplate kSheetListControls[] = {
    {SheetListIds::kSheets, ControlKind::ComboDropDownList, 2, 2, 155, 126, u""},
    {kControlList, ControlKind::ListView, 2, 18, 155, 139, u"", kTableStyle},
};

inline constexpr ControlTemplate kCodeListControls[] = {
    {kControlList, ControlKind::ListView, 2, 2, 108, 77, u"", kReportListStyle},
};

// The input panel preference control of the handheld's template is left out: the input panel
// never shows on a desktop with a keyboard.
inline constexpr ControlTemplate kFindCodeControls[] = {
    {-1, ControlKind::Label, 2, 10, 56, 8, u"Find Code:"},
    {FindCodeIds::kCodeField, ControlKind::Edit, 63, 8, 40, 13, u"", kEditFieldStyle | kNumber},
};

inline constexpr ControlTemplate kSocketListControls[] = {
    {SocketListIds::kViews, ControlKind::ComboDropDownList, 2, 0, 166, 142, u""},
    {kControlList, ControlKind::ListView, 2, 16, 114, 95, u"", kTableStyle},
    {SocketListIds::kSockets, ControlKind::ListView, 79, 67, 89, 75, u"", kSingleSelection | kNoHeader},
};

inline constexpr ControlTemplate kTaxInfoControls[] = {
    {TaxInfoIds::kCanadaHeading, ControlKind::Label, 2, 2, 96, 8, u"Canadian Sales Tax Info:"},
    {-1, ControlKind::Label, 2, 15, 130, 8, u"Last Update: Jan 1, 2027"},
    {TaxInfoIds::kUsHeading, ControlKind::Label, 2, 28, 96, 8, u"US Sales Tax Info:"},
    {-1, ControlKind::Label, 2, 41, 130, 8, u"Last Update: Jan 1, 2027"},
    {TaxInfoIds::kEuropeHeading, ControlKind::Label, 2, 56, 96, 8, u"European VAT Info:"},
    {-1, ControlKind::Label, 2, 69, 130, 8, u"Last Update: Jan 1, 2027"},
    {-1, ControlKind::Label, 2, 85, 155, 26,
     u"Tax rates are for reference only. Please consult the local government for latest rates."},
};

inline constexpr ControlTemplate kGroupListControls[] = {
    {GroupListIds::kGroups, ControlKind::ComboDropDownList, 2, 2, 155, 126, u"", kSortAscending},
    {kControlList, ControlKind::ListView, 2, 18, 155, 139, u"", kSortedListStyle},
};

inline constexpr ControlTemplate kEmergencyListControls[] = {
    {EmergencyListIds::kNotice, ControlKind::Label, 2, 1, 155, 17,
     u"GSM Worldwide\t\tEmergency\t112"},
    {EmergencyListIds::kCountries, ControlKind::ComboDropDownList, 2, 18, 155, 126, u"", kSortAscending},
    {kControlList, ControlKind::ListView, 2, 35, 155, 122, u"", kSortedListStyle},
};

}  // namespace reference_dialogs

inline constexpr DialogTemplate kReferenceDialogs[] = {
    {refs::SheetListIds::kDialog, u"Mensurix", kTahoma, 8, 160, 159, reference_dialogs::kSheetListControls},
    {refs::CodeListIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, reference_dialogs::kCodeListControls},
    {refs::FindCodeIds::kDialog, u"Find Area Code", kTahoma, 8, 160, 30, reference_dialogs::kFindCodeControls},
    {refs::SocketListIds::kDialog, u"Mensurix", kTahoma, 8, 171, 144, reference_dialogs::kSocketListControls},
    {refs::TaxInfoIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, reference_dialogs::kTaxInfoControls},
    {refs::GroupListIds::kDialog, u"Mensurix", kTahoma, 8, 160, 159, reference_dialogs::kGroupListControls},
    {refs::EmergencyListIds::kDialog, u"Mensurix", kTahoma, 8, 160, 159, reference_dialogs::kEmergencyListControls},
};
static_assert(detail::SortedById<DialogTemplate>(kReferenceDialogs));

}  // namespace mx::res
