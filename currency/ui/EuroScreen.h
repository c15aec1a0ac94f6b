#pragma once

// The euro screen: an amount converted between the euro and the currencies it replaced at their
// fixed rates, on the currency screen's page without its rate fields and with the "Tools" key
// disabled. The codes are stored (EuroSel) whenever the screen ends.

#include "currency/ui/MoneyScreen.h"

namespace mx::currency {

class EuroScreen : public MoneyScreen {
 public:
  EuroScreen();

  MX_MESSAGE_MAP(EuroScreen, MoneyScreen)

  void OnInitDialog(platform::Message& m);
  void OnConvert();

 protected:
  void CodeChosen(int position, std::u16string_view code) override;
  void Ending(int result) override;

 private:
  SelectionCodes codes_;
  bool opened_ = false;
};

// Runs the euro screen from the Calculations list.
void OpenEuroScreen();

}  // namespace mx::currency
