#include "units/ui/RecentPairsScreen.h"

#include "platform/qt/Controls.h"
#include "screenparts/SharedIds.h"
#include "units/ui/UnitScreenIds.h"
#include "platform/core/ResourceTypes.h"

#include <algorithm>

namespace mx::units {

RecentPairsScreen::RecentPairsScreen(std::vector<PairChoice> favourites, const std::vector<PairChoice>& recent)
    : ListScreen({.dialogId = res::kDialogList, .band = TitleBand::Shown}),
      rows_(std::move(favourites)),
      favourites_(rows_.size()) {
  for (const PairChoice& pair : recent)
    if (std::find(rows_.begin(), rows_.end(), pair) == rows_.end()) rows_.push_back(pair);
  SetHelpAnchor(u"#unit");
}

std::span<const platform::MessageEntry<RecentPairsScreen>> RecentPairsScreen::Messages() {
  static constexpr platform::MessageEntry<RecentPairsScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &RecentPairsScreen::OnInitDialog),
      platform::OnCommand(platform::IDOK, &RecentPairsScreen::OnOk),
  };
  return kMessages;
}

void RecentPairsScreen::OnInitDialog(platform::Message& m) {
  SetWindowText(res::LoadString(UnitScreenIds::kStringRecentTitle));
  ListScreen::OnInitDialog(m);
}

int RecentPairsScreen::FillRows(GradientList& rows, platform::ListViewControl& list) {
  list.SetSorted(false);  // favourites, then newest first
  rows.SetRowSpacingWithoutIcon();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const std::u16string label = (i < favourites_ ? u"\u2605 " : u"") + PairLabel(rows_[i]);
    list.InsertItem(static_cast<int>(i), label);
  }
  return rows_.empty() ? -1 : 0;
}

void RecentPairsScreen::OnOk() {
  const int row = SelectedRow();
  if (row >= 0 && row < static_cast<int>(rows_.size())) choice_ = rows_[static_cast<std::size_t>(row)];
  EndDialog(platform::IDOK);
}

}  // namespace mx::units
