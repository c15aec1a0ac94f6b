#include "app/screens/ListScreens.h"

#include "app/common/ScreenServices.h"
#include "calc/ui/CalculationLauncher.h"
#include "platform/qt/SystemMetrics.h"
#include "refs/ui/ReferenceLauncher.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"

namespace mx {

using platform::Message;

namespace {

constexpr EntryListKind kReferences{res::kStringReferencesTitle, res::kStringReferenceFirst,
                                    res::kReferenceCount, res::kIconReferencesRow, &refs::LaunchReference};
constexpr EntryListKind kCalculations{res::kStringCalculationsTitle, res::kStringCalculationFirst,
                                      res::kCalculationCount, res::kIconCalculationsRow,
                                      &calc::LaunchCalculation};

}  // namespace

EntryListScreen::EntryListScreen(const EntryListKind& kind)
    : StandardScreen(res::kDialogList), kind_(kind) {}

EntryListScreen::~EntryListScreen() = default;

std::span<const platform::MessageEntry<EntryListScreen>> EntryListScreen::Messages() {
  static constexpr platform::MessageEntry<EntryListScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &EntryListScreen::OnInitDialog),
      platform::OnMessage(platform::WM_SIZE, &EntryListScreen::OnSize),
      platform::OnNotify(res::kControlList, platform::NM_CLICK, &EntryListScreen::OnListTap),
      platform::OnNotify(res::kControlList, platform::NM_RETURN, &EntryListScreen::OnListReturn),
  };
  return kMessages;
}

void EntryListScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
  SetWindowText(res::LoadString(kind_.titleStringId));

  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  rows_ = std::make_unique<GradientList>(*list);
  rows_->SetUp();
  const int side = platform::SmallIconSize();
  rows_->SetRowIcon(platform::LoadIcon(kind_.rowIconId).pixmap(side, side));
  for (int index = 0; index < kind_.entryCount; ++index) {
    const int row = list->InsertItem(index, res::LoadString(kind_.firstStringId + index));
    list->SetItemData(row, index);
  }
  LayOut();
  rows_->SelectRow(list->ItemCount() / 2);
  list->setFocus();
}

void EntryListScreen::OnSize(Message&) { LayOut(); }

// The list keeps its top, below the title band, and takes the rest of the page.
void EntryListScreen::LayOut() {
  if (rows_) rows_->FillBelowTop(ClientSize());
}

void EntryListScreen::OnListTap(Message& m) {
  const platform::ListNotify* tap = m.Data<platform::ListNotify>();
  if (!tap || tap->item < 0) return;  // the tap landed on no row
  LaunchSelectedEntry();
}

void EntryListScreen::OnListReturn(Message&) { LaunchSelectedEntry(); }

void EntryListScreen::LaunchSelectedEntry() {
  platform::ListViewControl* list = List(res::kControlList);
  const int row = list ? list->SelectedIndex() : -1;
  const int index = row >= 0 ? static_cast<int>(list->ItemData(row)) : 0;
  kind_.launch(index);
}

ReferencesListScreen::ReferencesListScreen() : EntryListScreen(kReferences) {}

CalculationsListScreen::CalculationsListScreen() : EntryListScreen(kCalculations) {}

void OpenReferencesList() {
  ReferencesListScreen screen;
  screen.RunModal();
}

void OpenCalculationsList() {
  CalculationsListScreen screen;
  screen.RunModal();
}

}  // namespace mx
