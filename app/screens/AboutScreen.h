#pragma once

// The program's icon, name and version under a title band.

#include "screenparts/StandardScreen.h"
#include "app/screens/AboutIds.h"

namespace mx {

class AboutScreen : public StandardScreen, public AboutIds {
 public:
  AboutScreen();

  MX_MESSAGE_MAP(AboutScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);
};

void OpenAboutScreen();

}  // namespace mx
