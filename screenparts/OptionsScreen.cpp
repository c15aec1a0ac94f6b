#include "screenparts/OptionsScreen.h"

#include "screenparts/ScreenFont.h"
#include "screenparts/ScreenServices.h"
#include "platform/core/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

namespace mx {

using platform::Message;

OptionsScreen::OptionsScreen() : Page(kDialog) { SetSpokenTitle(u"Options"); }

std::span<const platform::MessageEntry<OptionsScreen>> OptionsScreen::Messages() {
  static constexpr platform::MessageEntry<OptionsScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &OptionsScreen::OnInitDialog),
      platform::OnMessage(platform::WM_CTLCOLORSTATIC, &OptionsScreen::OnLabelColors),
      platform::OnMessage(platform::WM_HELP, &OptionsScreen::OnHelp),
      platform::OnCommand(platform::IDOK, &OptionsScreen::OnLeave),
      platform::OnCommand(platform::IDCANCEL, &OptionsScreen::OnLeave),
      platform::OnMessage(platform::WM_DESTROY, &OptionsScreen::OnDestroy),
  };
  return kMessages;
}

void OptionsScreen::OnInitDialog(Message&) {
  ShowFullScreen(true);
  CreateMenuBar(*this);
  headingFont_ = CreateScreenFont(u"Tahoma", 80, true, false);

  const SettingsStore& settings = Settings();
  if (platform::ComboControl* places = Combo(kDecimalPlaces)) {
    for (int choice = 0; choice < kDecimalPlacesChoices; ++choice) {
      places->AddString(res::LoadString(kStringDecimalPlacesFirst + choice));
    }
    // A stored value outside the choices leaves the box without a selection.
    places->SetSelectedIndex(settings.DeciSize < kDecimalPlacesChoices ? settings.DeciSize : -1);
  }
  if (platform::CheckBoxControl* grouping = CheckBox(kDigitGrouping)) {
    grouping->SetChecked(settings.GroupDigits);
  }
}

void OptionsScreen::OnLabelColors(Message& m) {
  if (m.id != kHeading) {
    m.handled = false;
    return;
  }
  if (auto* colors = m.Data<platform::ControlColors>()) colors->font = headingFont_;
}

void OptionsScreen::OnHelp(Message&) { ShowHelp(u"#options"); }

void OptionsScreen::OnLeave() {
  StoreChoices();
  EndDialog(platform::IDOK);
}

// However the screen ends (the program's exit, the window closing, the installer) it keeps
// what it shows, as leaving it does.
void OptionsScreen::OnDestroy(Message&) { StoreChoices(); }

// There is no cancel: Done, the Escape key and the device closing all keep what is shown. With
// no decimal-places entry selected (a stored value outside the choices) that value stays.
void OptionsScreen::StoreChoices() {
  SettingsStore& settings = Settings();
  if (platform::ComboControl* places = Combo(kDecimalPlaces)) {
    const int selected = places->SelectedIndex();
    if (selected >= 0) settings.DeciSize = static_cast<std::uint16_t>(selected);
  }
  if (platform::CheckBoxControl* grouping = CheckBox(kDigitGrouping)) {
    settings.GroupDigits = grouping->IsChecked();
  }
}

void OpenOptionsScreen() {
  OptionsScreen screen;
  screen.RunModal();
}

}  // namespace mx
