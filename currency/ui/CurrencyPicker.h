#pragma once

// The list a currency is chosen from: the codes of a currency list file beside their names, the
// current code selected. A tap on the list, Enter or Done takes the selected row's code and
// beeps without one; Escape and the device closing leave the code the picker was given. The
// currency screen's source picker shows the favourite sources, starred, and the recent ones above
// the full list; its Tools, "Remove from favourites", or the Delete key, takes the selected
// favourite out of the favourites, which loses its star there, and a right-click selects a row
// without choosing it.

#include "refs/CurrencyList.h"
#include "refs/ui/CodeListIds.h"

#include "screenparts/ListScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace mx::currency {

// Which list: every currency (the currency screen) or the euro's (the euro screen).
enum class PickerList { AllCurrencies, Euro };


class CurrencyPicker : public ListScreen, public refs::CodeListIds {
 public:
  // The code shown on the button that was tapped (its first three characters count).
  CurrencyPicker(PickerList list, std::u16string_view code);

  // The chosen code; the one given when the user made no choice.
  const std::u16string& Code() const { return code_; }

  MX_MESSAGE_MAP(CurrencyPicker, ListScreen)

  void OnDone();

 protected:
  // The source picker's: every currency, the sources' choices above them, and its menu bar.
  explicit CurrencyPicker(std::u16string_view code);

  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // The list takes the whole page.
  void LayOut() override;

  // The rows made again: the source picker's choices from the settings, then the full list.
  void ShowRows(platform::ListViewControl& list);
  // The selected row's code when the row is a favourite's; empty otherwise.
  std::u16string SelectedFavourite() const;

 private:
  const refs::CurrencyListFile& file_;
  std::u16string code_;
  bool sources_ = false;
  std::size_t favourites_ = 0;  // the rows of favourites at the top
};

// The currency screen's source picker.
class SourcePicker : public CurrencyPicker {
 public:
  explicit SourcePicker(std::u16string_view code) : CurrencyPicker(code) {}

  MX_MESSAGE_MAP(SourcePicker, CurrencyPicker)

  void OnMenuPopup(platform::Message& m);
  void OnRemoveFavourite();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// Runs the picker over the list, or the source picker, with the code preselected and returns the
// code it ends with.
std::u16string PickCurrency(PickerList list, std::u16string_view code);
std::u16string PickSource(std::u16string_view code);

}  // namespace mx::currency
