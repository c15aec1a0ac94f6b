#pragma once

// The on-screen keypad of an entry screen: it types into the field that last received the
// focus. The screen hands it every message first (a Chain row of its message map); it takes
// the keypad's commands and notes the fields' focus notifications without consuming them.

#include "app/common/KeypadButton.h"
#include "platform/qt/MessageMap.h"

#include <QPointer>

#include <initializer_list>
#include <vector>

class QLineEdit;

namespace mx {
namespace platform {
class Page;
}

// The keypad buttons' ids, the same on every screen that has them.
inline constexpr int kKeyDigit0 = 3000;  // to 3009 for "9"
inline constexpr int kKeyDigit9 = 3009;
inline constexpr int kKeyHexA = 3020;    // to 3025 for "F"
inline constexpr int kKeyHexF = 3025;
inline constexpr int kKeyPoint = 106;
inline constexpr int kKeyMinus = 107;
inline constexpr int kKeyBackspace = 108;
inline constexpr int kKeyClear = 1014;

class Keypad {
 public:
  explicit Keypad(platform::Page& page);

  // Paints the page's keypad buttons and the further owner-drawn buttons named (such as
  // "Convert") as keypad buttons.
  void AttachButtons(std::initializer_list<int> furtherButtons = {});
  // On a landscape or square screen, disables and hides every keypad button of the page;
  // returns whether it did.
  bool HideOnLandscape();

  // Handles a keypad command; notes the focus notifications of the page's fields.
  bool ProcessMessage(platform::Message& m);

  // The field that last received the focus, if it still exists.
  QLineEdit* Target() const { return target_.data(); }
  void SetTarget(QLineEdit* field) { target_ = field; }

  // Every keypad button id.
  static bool IsKeypadButton(int id);

 private:
  void Type(char16_t character, bool atStart);
  void Clear();
  void Backspace();

  platform::Page& page_;
  QPointer<QLineEdit> target_;
  std::vector<KeypadButton> buttons_;
};

}  // namespace mx
