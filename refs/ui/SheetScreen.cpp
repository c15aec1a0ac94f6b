#include "refs/ui/SheetScreen.h"

#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

namespace mx::refs {

std::span<const platform::MessageEntry<SheetScreen>> SheetScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<SheetScreen> kMessages[] = {
      OnCommandCode(kControlCombo, CBN_SELCHANGE, &SheetScreen::OnSheetChange),
  };
  return kMessages;
}

void SheetScreen::OnSheetChange(platform::Message&) { SwitchSheet(); }

void SheetScreen::ShowFirstSheet(int sheet) {
  if (platform::ComboControl* sheets = Combo(kControlCombo)) sheets->SetSelectedIndex(sheet);
  SwitchSheet();
}

void SheetScreen::SwitchSheet() {
  platform::ListViewControl* list = ListView();
  if (!list) return;
  const platform::ComboControl* sheets = Combo(kControlCombo);
  DeleteItemsAndColumns(*list);
  LoadSheet(sheets ? sheets->SelectedIndex() : -1, *list);
}

}  // namespace mx::refs
