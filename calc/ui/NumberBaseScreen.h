#pragma once

// The number base conversion: one 64-bit whole number in decimal, hexadecimal, octal and
// binary. Convert reads the focused field in its base and writes all four; the keypad's keys
// follow the focused field's base and its label is highlighted. The Edit menu copies the first
// three fields and pastes into the focused one.

#include "calc/logic/NumberBase.h"
#include "calc/ui/CalculatorScreen.h"
#include "calc/ui/NumberBaseScreenIds.h"

#include "screenparts/Keypad.h"

#include <QFont>

namespace mx::calc {

class NumberBaseScreen : public CalculatorScreen, public NumberBaseScreenIds {
 public:
  NumberBaseScreen();

  // The label of the field that last had the focus.
  static inline const QColor kFocusedLabelColour{128, 128, 192};

  MX_MESSAGE_MAP(NumberBaseScreen, CalculatorScreen)

  bool ForKeypad(platform::Message& m);
  void OnFieldFocus(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnLabelColors(platform::Message& m);
  void OnMenuPopup(platform::Message& m);
  void OnConvert();
  void OnCopy(int command);
  void OnPaste();

 protected:
  void FillControls() override;

 private:
  // The keypad's target, its keys and the labels' highlight follow the field.
  void FollowField(int fieldId);
  // The digit keys of the focused field's base enabled, the others disabled; none change while
  // the keypad is hidden, which puts back the keys it hid when the screen turns to portrait.
  void EnableDigitKeys();

  Keypad keypad_;
  QFont boldFont_;
  int focusedField_ = 0;
};

}  // namespace mx::calc
