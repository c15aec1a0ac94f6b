#pragma once

// The international dialing codes (entry 0 of the References list): the countries of
// "Countries.dat" in file order beside their dialing codes, each item's data its code's leading
// number, with the letter index bar, Find, and Tools with Find Again and the selected country's
// card.

#include "refs/ui/CodeListIds.h"
#include "refs/ui/CodeSearchScreen.h"

namespace mx::refs {

class DialingCodesScreen : public CodeSearchScreen, public CodeListIds {
 public:
  DialingCodesScreen();

  MX_MESSAGE_MAP(DialingCodesScreen, CodeSearchScreen)

  void OnCountryCard() { OpenSelectedCountryCard(); }

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  std::u16string SelectedCountry() const override { return SelectedRowName(); }
};

}  // namespace mx::refs
