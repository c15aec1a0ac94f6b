#pragma once

// The package comparison: the price per unit of quantity of two products side by side, typed
// with the keypad or the keyboard.

#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/PackageScreenIds.h"

#include "screenparts/Keypad.h"

#include <QFont>

namespace mx::calc {

class PackageScreen : public CalculatorScreen, public PackageScreenIds {
 public:
  PackageScreen();

  const QFont& HeadingFont() const { return headingFont_; }

  MX_MESSAGE_MAP(PackageScreen, CalculatorScreen)

  bool ForKeypad(platform::Message& m);
  void OnLabelColors(platform::Message& m);
  void OnUnitPrices();
  void OnClearAll();

 protected:
  void FillControls() override;

 private:
  Keypad keypad_;
  QFont headingFont_;
};

}  // namespace mx::calc
