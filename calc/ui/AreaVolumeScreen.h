#pragma once

// The area/volume calculator: six formulas for rectangles, rectangular prisms, triangles and
// rectangular pyramids from a base, a width and a height.

#include "calc/ui/AreaVolumeScreenIds.h"
#include "calc/ui/CalculatorScreen.h"

namespace mx::calc {

class AreaVolumeScreen : public CalculatorScreen, public AreaVolumeScreenIds {
 public:
  AreaVolumeScreen();

  MX_MESSAGE_MAP(AreaVolumeScreen, CalculatorScreen)

  void OnCalculate();

 protected:
  void FillControls() override;
  void ApplyFormula(int row) override;
};

}  // namespace mx::calc
