#include "units/ui/CategoryChooser.h"

#include "units/UnitTables.h"

#include "app/common/ScreenServices.h"
#include "platform/qt/Controls.h"
#include "platform/qt/IconResources.h"
#include "platform/qt/SystemMetrics.h"
#include "res/ResourceIds.h"


namespace mx::units {

using platform::Message;

CategoryChooser::CategoryChooser(int choice) : StandardScreen(res::kDialogList), choice_(choice) {}

CategoryChooser::~CategoryChooser() = default;

std::span<const platform::MessageEntry<CategoryChooser>> CategoryChooser::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CategoryChooser> kMessages[] = {
      OnMessage(WM_INITDIALOG, &CategoryChooser::OnInitDialog),
      OnMessage(WM_SIZE, &CategoryChooser::OnSize),
      OnNotify(res::kControlList, NM_CLICK, &CategoryChooser::OnListTap),
      OnNotify(res::kControlList, NM_RETURN, &CategoryChooser::OnListReturn),
      OnCommand(IDOK, &CategoryChooser::OnOk),
  };
  return kMessages;
}

void CategoryChooser::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  rows_ = std::make_unique<GradientList>(*list);
  rows_->SetUp();
  const int side = platform::SmallIconSize();
  rows_->SetRowIcon(platform::LoadIconResource(res::kIconCategoryRow, side, side));
  // The list sorts its rows by name; each row keeps its category's id.
  for (int id = 0; id < kCategoryCount; ++id) {
    const int row = list->InsertItem(list->ItemCount(), CategoryName(id));
    list->SetItemData(row, id);
  }
  int current = -1;
  for (int row = 0; row < list->ItemCount(); ++row) {
    if (list->ItemData(row) == choice_) current = row;
  }
  list->SetSelection(current);
  LayOut();
  list->setFocus();
}

void CategoryChooser::OnSize(Message&) { LayOut(); }

// The list keeps its top, below the title band, and takes the rest of the page.
void CategoryChooser::LayOut() {
  if (rows_) rows_->FillBelowTop(ClientSize());
}

void CategoryChooser::OnListTap(Message& m) {
  const platform::ListNotify* tap = m.Data<platform::ListNotify>();
  if (tap && tap->item >= 0) PostCommand(platform::IDOK);
}

void CategoryChooser::OnListReturn(Message&) { PostCommand(platform::IDOK); }

void CategoryChooser::OnOk() {
  const platform::ListViewControl* list = List(res::kControlList);
  const int row = list ? list->SelectedIndex() : -1;
  choice_ = row >= 0 ? static_cast<int>(list->ItemData(row)) : 0;
  EndDialog(platform::IDOK);
}

}  // namespace mx::units
