#pragma once

// The file transfer time calculator: how long a file of the size typed takes over sixteen
// common links, a link and its time a row of the list. Choosing a size unit calculates again.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/TransferTimeScreenIds.h"

#include <vector>

namespace mx::calc {

class TransferTimeScreen : public CalculatorScreen, public TransferTimeScreenIds {
 public:
  TransferTimeScreen();

  MX_MESSAGE_MAP(TransferTimeScreen, CalculatorScreen)

  void OnCalculate();
  void OnSizeUnitChange(platform::Message& m);
  void OnSize(platform::Message& m);

 protected:
  void FillControls() override;

 private:
  void ShowTimes();

  std::vector<double> seconds_;  // of each row, shown as the time column can hold them
};

}  // namespace mx::calc
