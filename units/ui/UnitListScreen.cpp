#include "units/ui/UnitListScreen.h"

#include "units/UnitCategory.h"

#include "screenparts/SharedIds.h"

namespace mx::units {

UnitListScreen::UnitListScreen(const UnitCategory& category, int selectedIndex)
    : ListScreen({.dialogId = kDialog}), category_(category), selected_(selectedIndex) {
  SetHelpAnchor(u"#converting");
}

std::span<const platform::MessageEntry<UnitListScreen>> UnitListScreen::Messages() {
  static constexpr platform::MessageEntry<UnitListScreen> kMessages[] = {
      platform::OnCommand(platform::IDOK, &UnitListScreen::OnOk),
  };
  return kMessages;
}

int UnitListScreen::FillRows(GradientList& rows, platform::ListViewControl& list) {
  rows.SetRowSpacingWithoutIcon();
  category_.FillUnitList(list, selected_);
  return -1;
}

void UnitListScreen::Choose() {
  if (SelectedRow() >= 0) ListScreen::Choose();
}

void UnitListScreen::OnOk() {
  const platform::ListViewControl* list = List(res::kControlList);
  if (const int row = list ? list->SelectedIndex() : -1; row >= 0) selected_ = row;
  EndDialog(platform::IDOK);
}

}  // namespace mx::units
