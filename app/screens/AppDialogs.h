#pragma once

// The program shell's dialog templates: About and the find list.

#include "app/screens/AboutIds.h"
#include "app/screens/AppIds.h"
#include "app/screens/FindIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

#include "ProgramVersion.h"

namespace mx::res {

namespace app_dialogs {
inline constexpr ControlTemplate kAboutControls[] = {
    {-1, ControlKind::Icon, 2, 6, 20, 20, u"", kStyleNone, kIconProgram},
    {AboutIds::kProgramName, ControlKind::Label, 30, 6, 118, 8, u"Mensurix"},
    {-1, ControlKind::Label, 30, 15, 26, 8, u"Version"},
    {-1, ControlKind::Label, 56, 15, 59, 8, kProgramVersion},
};

// The find list: the typed text, and what it finds below it.
inline constexpr ControlTemplate kFindControls[] = {
    {FindIds::kField, ControlKind::Edit, 2, 2, 156, 13, u"", kEditFieldStyle},
    {kControlList, ControlKind::ListView, 0, 18, 160, 143, u"", kReportListStyle},
};
}  // namespace app_dialogs

inline constexpr DialogTemplate kAppDialogs[] = {
    {AboutIds::kDialog, u"About", kTahoma, 8, 160, 113, app_dialogs::kAboutControls},
    {FindIds::kDialog, u"Find", kTahoma, 8, 160, 161, app_dialogs::kFindControls},
};
static_assert(detail::SortedById<DialogTemplate>(kAppDialogs));

}  // namespace mx::res
