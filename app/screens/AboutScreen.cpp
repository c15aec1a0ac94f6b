#include "app/screens/AboutScreen.h"

#include "screenparts/ScreenServices.h"

namespace mx {

AboutScreen::AboutScreen() : StandardScreen(kDialog) { SetHelpAnchor(u"#about"); }

std::span<const platform::MessageEntry<AboutScreen>> AboutScreen::Messages() {
  static constexpr platform::MessageEntry<AboutScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &AboutScreen::OnInitDialog),
  };
  return kMessages;
}

void AboutScreen::OnInitDialog(platform::Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
}

void OpenAboutScreen() {
  AboutScreen screen;
  screen.RunModal();
}

}  // namespace mx
