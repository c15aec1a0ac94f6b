#pragma once

// The program shell's dialog templates: About.

#include "app/screens/AboutIds.h"
#include "app/screens/AppIds.h"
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
}  // namespace app_dialogs

inline constexpr DialogTemplate kAppDialogs[] = {
    {AboutIds::kDialog, u"About", kTahoma, 8, 160, 113, app_dialogs::kAboutControls},
};
static_assert(detail::SortedById<DialogTemplate>(kAppDialogs));

}  // namespace mx::res
