#include "app/screens/ListScreens.h"

#include "app/screens/AppIds.h"
#include "calc/ui/CalculationEntries.h"
#include "platform/qt/SystemMetrics.h"
#include "refs/ui/ReferenceEntries.h"
#include "app/screens/AppIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"

#include <algorithm>
#include <vector>

namespace mx {

using platform::Message;

namespace {

constexpr EntryListKind kReferences{res::kStringReferencesTitle, &refs::ReferenceEntries, u"#references"};
constexpr EntryListKind kCalculations{res::kStringCalculationsTitle, &calc::CalculationEntries, u"#calculations"};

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
  const std::span<const EntryRow> entries = kind_.rows();
  std::vector<int> iconIds;  // each icon loaded once, by its image index
  std::vector<QPixmap> icons;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    auto known = std::find(iconIds.begin(), iconIds.end(), entries[index].iconId);
    if (known == iconIds.end()) {
      iconIds.push_back(entries[index].iconId);
      icons.push_back(platform::LoadIcon(entries[index].iconId).pixmap(side, side));
      known = iconIds.end() - 1;
    }
    const int at = static_cast<int>(index);
    list.SetItemData(list.InsertItem(at, entries[index].title, static_cast<int>(known - iconIds.begin())), at);
  }
  rows.SetRowIcons(std::move(icons));
  return list.ItemCount() / 2;
}

void EntryListScreen::Choose() {
  const std::span<const EntryRow> entries = kind_.rows();
  const int row = SelectedRow();
  const auto index = row >= 0 ? static_cast<std::size_t>(List(res::kControlList)->ItemData(row)) : 0;
  if (index < entries.size()) OpenEntry(entries[index]);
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
