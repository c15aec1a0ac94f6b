#pragma once

// The list a currency is chosen from: the codes of a currency list file beside their names, the
// current code selected. A tap on the list, Enter or Done takes the selected row's code and
// beeps without one; Escape and the device closing leave the code the picker was given.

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
  // The code shown on the button that was tapped (its first three characters count), and the
  // codes shown above the full list (the favourite sources, their names starred, then the
  // recent ones), each that the list holds.
  CurrencyPicker(PickerList list, std::u16string_view code, std::vector<std::u16string> first = {},
                 std::size_t favourites = 0);

  // The chosen code; the one given when the user made no choice.
  const std::u16string& Code() const { return code_; }

  MX_MESSAGE_MAP(CurrencyPicker, ListScreen)

  void OnDone();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // The list takes the whole page.
  void LayOut() override;

 private:
  const refs::CurrencyListFile& file_;
  std::u16string code_;
  std::vector<std::u16string> first_;
  std::size_t favourites_;
};

// Runs the picker over the list with the code preselected, and the codes first above the full
// list, and returns the code it ends with.
std::u16string PickCurrency(PickerList list, std::u16string_view code, std::vector<std::u16string> first = {},
                            std::size_t favourites = 0);

}  // namespace mx::currency
