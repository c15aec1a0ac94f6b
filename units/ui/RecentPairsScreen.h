#pragma once

// The unit screen's Recent list: the favourite pairs first, each marked with a star, then the
// last pairs converted, newest first, across the categories ("in → ft (Length)"). A tap on a
// row, Enter or OK choose it; Escape leaves without a choice. Tools, "Remove from favourites",
// takes the selected favourite out of the favourites, as the Delete key does: it loses its star,
// and leaves the list unless it is a recent pair too. A right-click selects a row without
// choosing it.

#include "units/UnitPairList.h"

#include "screenparts/ListScreen.h"

#include <optional>
#include <vector>

namespace mx::units {

class RecentPairsScreen : public ListScreen {
 public:
  // The rows: the favourites of the settings, then the recent pairs that are not favourites.
  explicit RecentPairsScreen(std::vector<PairChoice> recent);

  // The pair chosen; none when the list was left otherwise.
  const std::optional<PairChoice>& Choice() const { return choice_; }

  MX_MESSAGE_MAP(RecentPairsScreen, ListScreen)

  void OnInitDialog(platform::Message& m);
  void OnOk();
  void OnMenuPopup(platform::Message& m);
  void OnRemoveFavourite();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The selected row's pair when it is a favourite.
  std::optional<PairChoice> SelectedFavourite() const;
  // The rows made again from the favourites and the recent pairs.
  void ShowRows(platform::ListViewControl& list);

  std::vector<PairChoice> recent_;
  std::vector<PairChoice> rows_;
  std::size_t favourites_ = 0;
  std::optional<PairChoice> choice_;
};

}  // namespace mx::units
