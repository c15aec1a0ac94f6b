#pragma once

// The reference screens whose sheets are header-line table files, each a row: its frame and its
// sheets with their files in combo box order (TableSheets.h).

#include "refs/ui/TableSheets.h"
#include "refs/ui/TableSheetScreen.h"

namespace mx::refs {

// Entry 7 of the References list; help opens at "clothes".
inline constexpr TableSheetScreenRow kDisplayStandardsScreen{
    {.dialogId = SheetListIds::kDialog, .helpAnchor = u"#display"}, table_sheets::kDisplayStandards};
// Entry 12.
inline constexpr TableSheetScreenRow kCookingUnitsScreen{{.dialogId = SheetListIds::kDialog, .helpAnchor = u"#cooking"},
                                                         table_sheets::kCookingUnits};
// Entry 8; Cancel ends it too.
inline constexpr TableSheetScreenRow kHdtvDvdScreen{
    {.dialogId = SheetListIds::kDialog, .closing = ReferenceClosing::DoneOrCancel, .helpAnchor = u"#hdtv"},
    table_sheets::kHdtvDvd};
// Entry 10; Cancel ends it too.
inline constexpr TableSheetScreenRow kWireGaugesScreen{
    {.dialogId = SheetListIds::kDialog, .closing = ReferenceClosing::DoneOrCancel, .helpAnchor = u"#wires"},
    table_sheets::kWireGauges};

}  // namespace mx::refs
