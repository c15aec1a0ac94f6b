#include "refs/ui/TableSheetScreen.h"

#include "refs/ui/ListLoaders.h"

namespace mx::refs {

TableSheetScreen::TableSheetScreen(const TableSheetScreenRow& row) : SheetScreen(row.frame), sheets_(row.sheets) {}

int TableSheetScreen::FillRows(GradientList&, platform::ListViewControl&) {
  if (platform::ComboControl* sheets = Combo(kSheets)) {
    for (const TableSheet& sheet : sheets_) sheets->AddString(res::LoadString(sheet.stringId));
  }
  ShowFirstSheet();
  return -1;
}

void TableSheetScreen::LoadSheet(int sheet, platform::ListViewControl& list) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets_.size())) return;
  LoadHeaderLineTable(list, sheets_[static_cast<std::size_t>(sheet)].file, ShareWidth());
}

}  // namespace mx::refs
