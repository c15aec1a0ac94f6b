#pragma once

// The on-screen keypad of an entry screen: it types into the field that last received the
// focus. The screen hands it every message first (a Chain row of its message map); it takes
// the keypad's commands and notes the fields' focus notifications without consuming them.

#include "screenparts/KeypadButton.h"
#include "screenparts/KeypadIds.h"
#include "platform/qt/MessageMap.h"

#include <QPointer>

#include <initializer_list>
#include <vector>

class QLineEdit;

namespace mx {
namespace platform {
class Page;
}

class Keypad {
 public:
  explicit Keypad(platform::Page& page);

  // Paints the page's keypad buttons and the further owner-drawn buttons named (such as
  // "Convert") as keypad buttons.
  void AttachButtons(std::initializer_list<int> furtherButtons = {});
  // On a landscape or square screen, disables and hides every keypad button of the page;
  // returns whether it did.
  bool HideOnLandscape();
  // After the screen turned (its WM_SIZE, which the keypad sees first): hidden in landscape as
  // HideOnLandscape does, and in portrait again as they were before (shown or not, enabled or
  // not).
  void FitOrientation();
  // Whether the keys are hidden for a landscape or square screen.
  bool IsHidden() const { return hidden_; }

  // Handles a keypad command; notes the focus notifications of the page's fields.
  bool ProcessMessage(platform::Message& m);

  // The field that last received the focus, if it still exists. The fields the keypad types
  // into are number fields (FieldInput.h).
  QLineEdit* Target() const { return target_.data(); }
  void SetTarget(QLineEdit* field);

  // Every keypad button id.
  static bool IsKeypadButton(int id);

 private:
  void Type(char16_t character, bool atStart);
  void Clear();
  void Backspace();

  platform::Page& page_;
  // While hidden for landscape: how each key was before, to be put back in portrait.
  struct KeyState {
    int id;
    bool enabled;
    bool shown;
  };
  bool hidden_ = false;
  std::vector<KeyState> beforeHiding_;
  QPointer<QLineEdit> target_;
  std::vector<KeypadButton> buttons_;
};

}  // namespace mx
