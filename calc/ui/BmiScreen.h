#pragma once

// The body mass index calculator: the index of a weight and a height, metric or imperial,
// classified by the WHO scale and by the lower cut-offs used for Asian populations.

#include "calc/ui/BmiScreenIds.h"
#include "calc/ui/CalculatorScreen.h"

namespace mx::calc {

class BmiScreen : public CalculatorScreen, public BmiScreenIds {
 public:
  BmiScreen();

  MX_MESSAGE_MAP(BmiScreen, CalculatorScreen)

  void OnCalculate();
  void OnBodyUnitChange(platform::Message& m);

 protected:
  void FillControls() override;
};

}  // namespace mx::calc
