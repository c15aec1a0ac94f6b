#pragma once

// The unit screen's Recent list: the favourite pairs first, each marked with a star, then the
// last pairs converted, newest first, across the categories ("in → ft (Length)"). A tap on a
// row, Enter or OK choose it; Escape leaves without a choice.

#include "units/UnitPairList.h"

#include "screenparts/ListScreen.h"

#include <optional>
#include <vector>

namespace mx::units {

class RecentPairsScreen : public ListScreen {
 public:
  // The rows: favourites, then the recent pairs that are not favourites.
  RecentPairsScreen(std::vector<PairChoice> favourites, const std::vector<PairChoice>& recent);

  // The pair chosen; none when the list was left otherwise.
  const std::optional<PairChoice>& Choice() const { return choice_; }

  MX_MESSAGE_MAP(RecentPairsScreen, ListScreen)

  void OnInitDialog(platform::Message& m);
  void OnOk();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;

 private:
  std::vector<PairChoice> rows_;
  std::size_t favourites_;
  std::optional<PairChoice> choice_;
};

}  // namespace mx::units
