#pragma once

// What the currency screen and the euro screen share on dialog 106: the green page with its
// two labels drawn on it, the five code buttons in dark green with white text, each opening the
// currency picker, the amount field and the keypad, and help at the screen's anchor.

#include "currency/logic/CodeSelection.h"
#include "currency/ui/CurrencyPicker.h"
#include "currency/ui/CurrencyScreenIds.h"

#include "screenparts/Keypad.h"
#include "screenparts/StandardScreen.h"

#include <QColor>

#include <string>
#include <string_view>

namespace mx::currency {

class MoneyScreen : public StandardScreen, public CurrencyScreenIds {
 public:
  static inline const QColor kBackground{196, 255, 198};
  static inline const QColor kButtonFace{58, 171, 60};
  static inline const QColor kButtonText{255, 255, 255};

  // The button of a code: 0 the source, 1 to 4 the targets.
  static constexpr int CodeButton(int position) {
    return position == 0 ? kSourceButton : TargetButton(position);
  }

  MX_MESSAGE_MAP(MoneyScreen, StandardScreen)

  bool ForKeypad(platform::Message& m);
  void OnPaint(platform::Message& m);
  void OnLabelColors(platform::Message& m);
  void OnButtonColors(platform::Message& m);
  void OnCodeButton(int id);

 protected:
  MoneyScreen(PickerList list, std::u16string_view helpAnchor);

  // The amount field's limit and the focus, then the keypad: hidden on a landscape or square
  // screen, else its buttons painted. Enter converts.
  void SetUpAmountAndKeypad();
  void ShowCodes(const SelectionCodes& codes);
  std::u16string ShownCode(int position) const;
  // Whether the text shows whole in result field 1 to 4 (the logic's FieldFits).
  bool ResultShowsWhole(int target, std::u16string_view text);
  // The code the picker ended with, for the button at the position.
  virtual void CodeChosen(int position, std::u16string_view code) = 0;

 private:
  PickerList list_;
  Keypad keypad_;
};

}  // namespace mx::currency
