#include "units/ui/RecentPairsScreen.h"

#include "platform/core/ResourceTypes.h"
#include "platform/qt/Controls.h"
#include "platform/qt/MenuBar.h"
#include "screenparts/SharedIds.h"
#include "shared/settings/SettingsStore.h"
#include "units/ui/UnitScreenIds.h"

#include <QKeyEvent>

#include <algorithm>

namespace mx::units {

RecentPairsScreen::RecentPairsScreen(std::vector<PairChoice> recent)
    : ListScreen({.dialogId = res::kDialogList, .band = TitleBand::Shown, .menuBarId = UnitScreenIds::kRecentMenuBar}),
      recent_(std::move(recent)) {
  SetHelpAnchor(u"#unit");
}

std::span<const platform::MessageEntry<RecentPairsScreen>> RecentPairsScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<RecentPairsScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &RecentPairsScreen::OnInitDialog),
      OnCommand(IDOK, &RecentPairsScreen::OnOk),
      OnMessage(WM_INITMENUPOPUP, &RecentPairsScreen::OnMenuPopup),
      OnCommand(UnitScreenIds::kCommandRemoveFavourite, &RecentPairsScreen::OnRemoveFavourite),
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
  ShowRows(list);
  return rows_.empty() ? -1 : 0;
}

void RecentPairsScreen::ShowRows(platform::ListViewControl& list) {
  rows_ = FavouritePairs();
  favourites_ = rows_.size();
  for (const PairChoice& pair : recent_)
    if (std::find(rows_.begin(), rows_.end(), pair) == rows_.end()) rows_.push_back(pair);
  list.DeleteAllItems();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const std::u16string label = (i < favourites_ ? u"\u2605 " : u"") + PairLabel(rows_[i]);
    list.InsertItem(static_cast<int>(i), label);
  }
}

std::optional<PairChoice> RecentPairsScreen::SelectedFavourite() const {
  const int row = SelectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= favourites_) return std::nullopt;
  return rows_[static_cast<std::size_t>(row)];
}

void RecentPairsScreen::OnOk() {
  const int row = SelectedRow();
  if (row >= 0 && row < static_cast<int>(rows_.size())) choice_ = rows_[static_cast<std::size_t>(row)];
  EndDialog(platform::IDOK);
}

void RecentPairsScreen::OnMenuPopup(platform::Message& m) {
  if (const platform::MenuPopup* popup = m.Data<platform::MenuPopup>(); popup && popup->bar)
    popup->bar->EnableCommand(UnitScreenIds::kCommandRemoveFavourite, SelectedFavourite().has_value());
}

// The selection stays on the pair where it is still a row, else on the row in its place.
void RecentPairsScreen::OnRemoveFavourite() {
  const std::optional<PairChoice> pair = SelectedFavourite();
  platform::ListViewControl* list = Rows() ? Rows()->List() : nullptr;
  if (!pair || !list) return;
  const int place = SelectedRow();
  RemoveFavouritePair(*pair);
  SaveSettings();
  ShowRows(*list);
  const auto kept = std::find(rows_.begin() + static_cast<std::ptrdiff_t>(favourites_), rows_.end(), *pair);
  const int row = kept != rows_.end() ? static_cast<int>(kept - rows_.begin()) : std::min(place, static_cast<int>(rows_.size()) - 1);
  if (row >= 0) Rows()->SelectRow(row);
}

void RecentPairsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier && SelectedFavourite()) {
    OnRemoveFavourite();
    return;
  }
  ListScreen::keyPressEvent(e);
}

}  // namespace mx::units
