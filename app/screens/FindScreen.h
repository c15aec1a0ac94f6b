#pragma once

// The find list, opened by typing on the home screen: the typed text in a field under the title
// band, and below it what the text finds (FindTable), best first, matched again on every change.
// Enter, a tap on a row, or the title bar's OK choose the selected row; Up and Down in the field
// move the selection; Escape closes the list without a choice.

#include "app/logic/FindTable.h"
#include "app/screens/FindIds.h"

#include "screenparts/ListScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace mx {

class FindScreen : public ListScreen, public FindIds {
 public:
  FindScreen(const FindTable& table, FindPreferences preferences, std::u16string_view typed);

  // The entry chosen; null when the list closed without a choice.
  const FindEntry* Chosen() const { return chosen_; }
  // The rows shown, best first.
  const std::vector<const FindEntry*>& Shown() const { return shown_; }

  MX_MESSAGE_MAP(FindScreen, ListScreen)

  void OnInitDialog(platform::Message& m);
  void OnTextChanged(platform::Message& m);
  void OnOk();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LayOut() override;
  void Choose() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ShowMatches();

  const FindTable& table_;
  FindPreferences preferences_;
  std::u16string typed_;
  std::vector<const FindEntry*> shown_;
  const FindEntry* chosen_ = nullptr;
};

}  // namespace mx
