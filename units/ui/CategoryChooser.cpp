#include "units/ui/CategoryChooser.h"

#include "units/UnitTables.h"

#include "platform/qt/Controls.h"
#include "platform/qt/IconResources.h"
#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"
#include "units/ui/UnitIconIds.h"

namespace mx::units {

CategoryChooser::CategoryChooser(int choice)
    : ListScreen({.dialogId = res::kDialogList, .band = TitleBand::Shown}), choice_(choice) {
  SetHelpAnchor(u"#category");
  SetSpokenTitle(u"Categories");
}

std::span<const platform::MessageEntry<CategoryChooser>> CategoryChooser::Messages() {
  static constexpr platform::MessageEntry<CategoryChooser> kMessages[] = {
      platform::OnCommand(platform::IDOK, &CategoryChooser::OnOk),
  };
  return kMessages;
}

int CategoryChooser::FillRows(GradientList& rows, platform::ListViewControl& list) {
  const int side = platform::SmallIconSize();
  rows.SetRowIcon(platform::LoadIconResource(res::kIconCategoryRow, side, side));
  // The list sorts its rows by name; each row keeps its category's id.
  for (int id = 0; id < kCategoryCount; ++id) {
    const int row = list.InsertItem(list.ItemCount(), CategoryName(id));
    list.SetItemData(row, id);
  }
  int current = -1;
  for (int row = 0; row < list.ItemCount(); ++row) {
    if (list.ItemData(row) == choice_) current = row;
  }
  // Placing the list then brings the selected row into view.
  list.SetSelection(current);
  return -1;
}

void CategoryChooser::OnOk() {
  const platform::ListViewControl* list = List(res::kControlList);
  const int row = list ? list->SelectedIndex() : -1;
  choice_ = row >= 0 ? static_cast<int>(list->ItemData(row)) : 0;
  EndDialog(platform::IDOK);
}

}  // namespace mx::units
