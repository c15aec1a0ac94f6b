#pragma once

// The humidex calculator: the humidex of an air temperature in °C or °F and a relative
// humidity, with its label a link to the weather service's humidity brochure.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/HumidexScreenIds.h"

#include "screenparts/LinkLabel.h"

namespace mx::calc {

class HumidexScreen : public CalculatorScreen, public HumidexScreenIds {
 public:
  HumidexScreen();

  const LinkLabel& Link() const { return link_; }

  MX_MESSAGE_MAP(HumidexScreen, CalculatorScreen)

  void OnCalculate();
  void OnFieldFocus(platform::Message& m);

 protected:
  void FillControls() override;

 private:
  LinkLabel link_;
};

}  // namespace mx::calc
