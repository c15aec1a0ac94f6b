#pragma once

// The tip calculator: the total to pay, the tip and each person's share of a bill, shown in a
// message box. Whether the tip is taken on the amount before tax is the TipBeforeTax setting,
// stored on every click of its check box.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/TipScreenIds.h"

namespace mx::calc {

class TipScreen : public CalculatorScreen, public TipScreenIds {
 public:
  TipScreen();

  MX_MESSAGE_MAP(TipScreen, CalculatorScreen)

  void OnCalculate();
  void OnBeforeTaxClicked();

 protected:
  void FillControls() override;

 private:
  bool IsTipBeforeTax() const;
  // The before-tax amount takes input only while the tip is taken on it.
  void EnableBeforeTaxField();
};

}  // namespace mx::calc
