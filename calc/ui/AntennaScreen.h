#pragma once

// The amateur vertical antenna calculator: the length of a vertical antenna for a frequency in
// MHz and a fraction of the wavelength, in feet, inches and 32nds of an inch, and in metres.
// Choosing a fraction calculates at once.

#include "calc/ui/AntennaScreenIds.h"
#include "calc/ui/CalculatorScreen.h"

namespace mx::calc {

class AntennaScreen : public CalculatorScreen, public AntennaScreenIds {
 public:
  AntennaScreen();

  MX_MESSAGE_MAP(AntennaScreen, CalculatorScreen)

  void OnCalculate();
  void OnFractionChange(platform::Message& m);
  void OnFrequencyFocus(platform::Message& m);

 protected:
  void FillControls() override;
};

}  // namespace mx::calc
