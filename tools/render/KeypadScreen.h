#pragma once

// A small entry screen with the unit screen's fields and keypad: the shell's keypad picture, and the
// keypad's tests.

#include "screenparts/Keypad.h"
#include "screenparts/StandardScreen.h"
#include "platform/core/ResourceTypes.h"
#include "units/ui/UnitScreenIds.h"

#include <span>
#include <vector>

namespace mx::render {

// The unit screen's dialog with a disabled field and the hexadecimal keys "A" and "F", which
// the keypad handles for the screens that have them; its unit buttons, which nothing here paints,
// hidden.
inline const res::DialogTemplate& KeypadDialog() {
  static const std::vector<res::ControlTemplate> controls = [] {
    const std::span<const res::ControlTemplate> unit = res::FindDialog(units::UnitScreenIds::kDialog)->controls;
    std::vector<res::ControlTemplate> all(unit.begin(), unit.end());
    for (res::ControlTemplate& row : all) {
      if (row.id == units::UnitScreenIds::kFromButton || row.id == units::UnitScreenIds::kToButton) {
        row.style |= res::kHidden;
      }
    }
    all.push_back({105, res::ControlKind::Edit, 28, 70, 100, 13, u"", res::kDisabled});
    all.push_back({kKeyHexA, res::ControlKind::OwnerDrawButton, 93, 119, 18, 16, u"A"});
    all.push_back({kKeyHexF, res::ControlKind::OwnerDrawButton, 113, 119, 18, 16, u"F"});
    return all;
  }();
  static const res::DialogTemplate dialog{930, u"Keypad", u"Tahoma", 8, 160, 161, controls};
  return dialog;
}

class KeypadScreen : public StandardScreen {
 public:
  KeypadScreen() : StandardScreen(KeypadDialog(), TitleBand::None), keypad(*this) {}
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

}  // namespace mx::render
