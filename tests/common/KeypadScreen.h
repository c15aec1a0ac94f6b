#pragma once

// A small entry screen with the unit screen's fields and keypad, for the keypad's tests.

#include "app/common/Keypad.h"
#include "app/common/StandardScreen.h"

namespace mx::test {

using res::ControlKind;

inline constexpr res::ControlTemplate kKeypadControls[] = {
    {102, ControlKind::Edit, 28, 23, 100, 13, u""},
    {104, ControlKind::Edit, 28, 55, 100, 13, u"", res::kReadOnly},
    {105, ControlKind::Edit, 28, 70, 100, 13, u"", res::kDisabled},
    {101, ControlKind::OwnerDrawButton, 93, 84, 60, 16, u"Convert"},
    {3007, ControlKind::OwnerDrawButton, 2, 84, 18, 16, u"7"},
    {3008, ControlKind::OwnerDrawButton, 22, 84, 18, 16, u"8"},
    {3009, ControlKind::OwnerDrawButton, 42, 84, 18, 16, u"9"},
    {3004, ControlKind::OwnerDrawButton, 2, 101, 18, 16, u"4"},
    {3005, ControlKind::OwnerDrawButton, 22, 101, 18, 16, u"5"},
    {3006, ControlKind::OwnerDrawButton, 42, 101, 18, 16, u"6"},
    {3001, ControlKind::OwnerDrawButton, 2, 119, 18, 16, u"1"},
    {3002, ControlKind::OwnerDrawButton, 22, 119, 18, 16, u"2"},
    {3003, ControlKind::OwnerDrawButton, 42, 119, 18, 16, u"3"},
    {108, ControlKind::OwnerDrawButton, 62, 119, 25, 16, u"<-"},
    {3000, ControlKind::OwnerDrawButton, 2, 136, 18, 16, u"0"},
    {106, ControlKind::OwnerDrawButton, 22, 136, 18, 16, u"."},
    {107, ControlKind::OwnerDrawButton, 42, 136, 18, 16, u"-"},
    {1014, ControlKind::OwnerDrawButton, 62, 136, 25, 16, u"C"},
    {3020, ControlKind::OwnerDrawButton, 93, 119, 18, 16, u"A"},
    {3025, ControlKind::OwnerDrawButton, 113, 119, 18, 16, u"F"},
};
inline constexpr res::DialogTemplate kKeypadDialog{930, u"Keypad", u"Tahoma", 8, 160, 160, kKeypadControls};

class KeypadScreen : public StandardScreen {
 public:
  KeypadScreen() : StandardScreen(kKeypadDialog, TitleBand::None), keypad(*this) {}
  Keypad keypad;
  bool hidden = false;
  MX_MESSAGE_MAP(KeypadScreen, StandardScreen)

 public:
  bool ToKeypad(platform::Message& m) { return keypad.ProcessMessage(m); }
  void OnInit(platform::Message& m) {
    StandardScreen::OnInitDialog(m);
    Edit(102)->SetLimit(48);
    hidden = keypad.HideOnLandscape();
    keypad.AttachButtons({101});
    FocusItem(102);
  }
};

inline std::span<const platform::MessageEntry<KeypadScreen>> KeypadScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<KeypadScreen> kMessages[] = {
      Chain(&KeypadScreen::ToKeypad),
      OnMessage(WM_INITDIALOG, &KeypadScreen::OnInit),
  };
  return kMessages;
}

}  // namespace mx::test
