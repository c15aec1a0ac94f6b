#pragma once

// The add/subtract days calculator: a date moved forward or back by years, months and days, or
// forward by working days when weekends are excluded, shown as the user's long date.

#include "calc/ui/AddDaysScreenIds.h"
#include "calc/ui/CalculatorScreen.h"

namespace mx::calc {

class AddDaysScreen : public CalculatorScreen, public AddDaysScreenIds {
 public:
  AddDaysScreen();

  MX_MESSAGE_MAP(AddDaysScreen, CalculatorScreen)

  void OnCalculate();
  void OnExcludeWeekends();

 protected:
  void FillControls() override;
};

}  // namespace mx::calc
