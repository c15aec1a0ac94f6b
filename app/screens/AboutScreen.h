#pragma once

// The program's icon, name and version under a title band.

#include "app/common/StandardScreen.h"

namespace mx {

class AboutScreen : public StandardScreen {
 public:
  AboutScreen();

  MX_MESSAGE_MAP(AboutScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);
};

void OpenAboutScreen();

}  // namespace mx
