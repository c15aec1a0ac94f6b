#include "refs/ui/ClothingSizesScreen.h"

#include "refs/ui/ListLoaders.h"

#include "platform/qt/Density.h"

namespace mx::refs {

ClothingSizesScreen::ClothingSizesScreen()
    : SheetScreen({.dialogId = kDialog, .layout = ListScreenLayout::Sheet, .helpAnchor = u"#clothes"}) {}

std::span<const platform::MessageEntry<ClothingSizesScreen>> ClothingSizesScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<ClothingSizesScreen> kMessages[] = {
      OnNotify(res::kControlList, LVN_GETDISPINFO, &ClothingSizesScreen::OnDisplayInfo),
  };
  return kMessages;
}

int ClothingSizesScreen::FillRows(GradientList&, platform::ListViewControl&) {
  if (platform::ComboControl* sheets = Combo(kSheets)) {
    for (int id = kStringFirstSheet; id <= kStringLastSheet; ++id) sheets->AddString(res::LoadString(id));
  }
  ShowFirstSheet();
  return -1;
}

void ClothingSizesScreen::LoadSheet(int sheet, platform::ListViewControl& list) {
  loadedSheet_ = sheet;
  ListRedrawOff redrawOff(list);
  for (int column = 0; column < SizeColumnCount(sheet); ++column) {
    list.InsertColumn(column, SizeHeading(sheet, column), platform::ScaledX(SizeColumnWidth(sheet, column)));
  }
  list.SetItemCountHint(SizeRowCount(sheet));
  for (int row = 0; row < SizeRowCount(sheet); ++row) list.InsertCallbackItem(row);
}

void ClothingSizesScreen::OnDisplayInfo(platform::Message& m) {
  if (platform::ListDisplayInfo* info = m.Data<platform::ListDisplayInfo>()) {
    info->text = SizeCell(loadedSheet_, info->item, info->subItem);
  }
}

}  // namespace mx::refs
