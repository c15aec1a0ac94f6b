#include "units/ui/UnitListScreen.h"

#include "units/UnitCategory.h"

#include "app/common/ScreenServices.h"
#include "res/ResourceIds.h"

namespace mx::units {

using platform::Message;

UnitListScreen::UnitListScreen(const UnitCategory& category, int selectedIndex)
    : StandardScreen(res::kDialogUnitList, TitleBand::None), category_(category), selected_(selectedIndex) {}

UnitListScreen::~UnitListScreen() = default;

std::span<const platform::MessageEntry<UnitListScreen>> UnitListScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<UnitListScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &UnitListScreen::OnInitDialog),
      OnMessage(WM_SIZE, &UnitListScreen::OnSize),
      OnNotify(res::kControlList, NM_CLICK, &UnitListScreen::OnListTap),
      OnNotify(res::kControlList, NM_RETURN, &UnitListScreen::OnListTap),
      OnCommand(IDOK, &UnitListScreen::OnOk),
  };
  return kMessages;
}

void UnitListScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  rows_ = std::make_unique<GradientList>(*list);
  rows_->SetUp();
  rows_->SetRowSpacingWithoutIcon();
  category_.FillUnitList(*list, selected_);
  LayOut();
  list->setFocus();
}

void UnitListScreen::OnSize(Message&) { LayOut(); }

// The list fills the page.
void UnitListScreen::LayOut() {
  if (rows_) rows_->Place(QRect(QPoint(0, 0), ClientSize()));
}

void UnitListScreen::OnListTap(Message&) {
  const platform::ListViewControl* list = List(res::kControlList);
  if (list && list->SelectedIndex() >= 0) PostCommand(platform::IDOK);
}

void UnitListScreen::OnOk() {
  const platform::ListViewControl* list = List(res::kControlList);
  if (const int row = list ? list->SelectedIndex() : -1; row >= 0) selected_ = row;
  EndDialog(platform::IDOK);
}

}  // namespace mx::units
