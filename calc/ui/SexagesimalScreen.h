#pragma once

// The decimal/sexagesimal conversion: a decimal number to degrees, minutes and seconds, or back,
// the radio buttons choosing the way and which fields take input.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/SexagesimalScreenIds.h"

namespace mx::calc {

class SexagesimalScreen : public CalculatorScreen, public SexagesimalScreenIds {
 public:
  SexagesimalScreen();

  MX_MESSAGE_MAP(SexagesimalScreen, CalculatorScreen)

  void OnDirection();
  void OnConvert();
  void OnClearAll();

 protected:
  void FillControls() override;

 private:
  bool FromDecimal() const;
};

}  // namespace mx::calc
