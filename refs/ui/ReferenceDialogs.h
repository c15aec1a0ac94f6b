#pragma once

// The reference screens' dialog templates.

#include "refs/ui/CodeListIds.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

namespace reference_dialogs {

inline constexpr ControlTemplate kCodeListControls[] = {
    {kControlList, ControlKind::ListView, 2, 2, 108, 77, u"", kReportListStyle},
};

}  // namespace reference_dialogs

inline constexpr DialogTemplate kReferenceDialogs[] = {
    {refs::CodeListIds::kDialog, u"Mensurix", kTahoma, 8, 160, 113, reference_dialogs::kCodeListControls},
};
static_assert(detail::SortedById<DialogTemplate>(kReferenceDialogs));

}  // namespace mx::res
