#pragma once

// The electrical units calculator: Ohm's law and the power law over watts, volts, ohms and
// amperes. A formula computes one quantity from two others and writes it into that quantity's
// own field.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/ElectricalScreenIds.h"

namespace mx::calc {

class ElectricalScreen : public CalculatorScreen, public ElectricalScreenIds {
 public:
  ElectricalScreen();

  MX_MESSAGE_MAP(ElectricalScreen, CalculatorScreen)

  void OnCalculate();

 protected:
  void FillControls() override;
  void ApplyFormula(int row) override;
};

}  // namespace mx::calc
