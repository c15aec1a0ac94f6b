#pragma once

// The days-between-dates calculator: the number of days from one date to another, counted
// again whenever either date changes.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/DaysBetweenScreenIds.h"

namespace mx::calc {

class DaysBetweenScreen : public CalculatorScreen, public DaysBetweenScreenIds {
 public:
  DaysBetweenScreen();

  MX_MESSAGE_MAP(DaysBetweenScreen, CalculatorScreen)

  void OnDateChanged(platform::Message& m);

 protected:
  void FillControls() override;

 private:
  void CountDays();
};

}  // namespace mx::calc
