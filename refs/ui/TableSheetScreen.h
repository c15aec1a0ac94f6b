#pragma once

// A sheet screen whose sheets are header-line table files, each shown with its `column spec`:
// the display standards, the cooking units, the HDTV systems and DVD regions and the wire
// gauges (TableSheetScreens.h holds their rows). The combo box offers the sheets' names in
// order; a sheet's file that cannot be read leaves it without columns or rows, and the others
// still load.

#include "refs/ui/SheetListIds.h"
#include "refs/ui/SheetScreen.h"
#include "refs/ui/TableSheets.h"

#include <span>

namespace mx::refs {

// A screen of sheets: its frame (dialog 105, the sheet layout, the closing and help of the
// screen) and its sheets in combo box order.
struct TableSheetScreenRow {
  ReferenceFrame frame;
  std::span<const TableSheet> sheets;
};

class TableSheetScreen : public SheetScreen, public SheetListIds {
 public:
  explicit TableSheetScreen(const TableSheetScreenRow& row);

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LoadSheet(int sheet, platform::ListViewControl& list) override;

 private:
  std::span<const TableSheet> sheets_;
};

}  // namespace mx::refs
