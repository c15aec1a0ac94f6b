#pragma once

// The windchill calculator: the windchill index of an air temperature in °C or °F and a wind
// speed in km/h, mph or knots, with its label a link to the weather service's fact sheet.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/WindchillScreenIds.h"

#include "screenparts/LinkLabel.h"

namespace mx::calc {

class WindchillScreen : public CalculatorScreen, public WindchillScreenIds {
 public:
  WindchillScreen();

  const LinkLabel& Link() const { return link_; }

  MX_MESSAGE_MAP(WindchillScreen, CalculatorScreen)

  void OnCalculate();

 protected:
  void FillControls() override;

 private:
  LinkLabel link_;
};

}  // namespace mx::calc
