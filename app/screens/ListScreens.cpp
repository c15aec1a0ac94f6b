#include "app/screens/ListScreens.h"

#include "calc/ui/CalculationLauncher.h"
#include "platform/qt/SystemMetrics.h"
#include "refs/ui/ReferenceLauncher.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"

namespace mx {

using platform::Message;

namespace {

constexpr EntryListKind kReferences{res::kStringReferencesTitle, res::kStringReferenceFirst,
                                    res::kReferenceCount, res::kIconReferencesRow, &refs::LaunchReference,
                                    u"#references"};
constexpr EntryListKind kCalculations{res::kStringCalculationsTitle, res::kStringCalculationFirst,
                                      res::kCalculationCount, res::kIconCalculationsRow,
                                      &calc::LaunchCalculation, u"#calculations"};

}  // namespace

EntryListScreen::EntryListScreen(const EntryListKind& kind)
    : ListScreen({.dialogId = res::kDialogList, .band = TitleBand::Shown}), kind_(kind) {
  SetHelpAnchor(kind.helpAnchor);
}

std::span<const platform::MessageEntry<EntryListScreen>> EntryListScreen::Messages() {
  static constexpr platform::MessageEntry<EntryListScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &EntryListScreen::OnInitDialog),
  };
  return kMessages;
}

void EntryListScreen::OnInitDialog(Message& m) {
  SetWindowText(res::LoadString(kind_.titleStringId));
  ListScreen::OnInitDialog(m);
}

int EntryListScreen::FillRows(GradientList& rows, platform::ListViewControl& list) {
  const int side = platform::SmallIconSize();
  rows.SetRowIcon(platform::LoadIcon(kind_.rowIconId).pixmap(side, side));
  for (int index = 0; index < kind_.entryCount; ++index) {
    const int row = list.InsertItem(index, res::LoadString(kind_.firstStringId + index));
    list.SetItemData(row, index);
  }
  return list.ItemCount() / 2;
}

void EntryListScreen::Choose() {
  const int row = SelectedRow();
  kind_.launch(row >= 0 ? static_cast<int>(List(res::kControlList)->ItemData(row)) : 0);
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
