#pragma once

// The circle calculator: fifteen formulas around the circle (circumference, area, arc length,
// degrees and radians, the six trigonometric functions, cylinder, cone and sphere) from a
// radius, an angle in degrees or radians and a height.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/CircleScreenIds.h"

namespace mx::calc {

class CircleScreen : public CalculatorScreen, public CircleScreenIds {
 public:
  CircleScreen();

  MX_MESSAGE_MAP(CircleScreen, CalculatorScreen)

  void OnCalculate();

 protected:
  void FillControls() override;
  void ApplyFormula(int row) override;
};

}  // namespace mx::calc
