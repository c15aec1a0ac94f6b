#pragma once

// How numbers are displayed: digit grouping and the number of decimal places. Leaving the
// screen always takes over what it shows.

#include "screenparts/OptionsIds.h"
#include "platform/qt/Page.h"

#include <QFont>

namespace mx {

class OptionsScreen : public platform::Page, public OptionsIds {
 public:
  OptionsScreen();

  MX_MESSAGE_MAP(OptionsScreen, platform::Page)

  void OnInitDialog(platform::Message& m);
  void OnLabelColors(platform::Message& m);
  void OnHelp(platform::Message& m);
  void OnLeave();
  void OnDestroy(platform::Message& m);

 private:
  void StoreChoices();

  QFont headingFont_;
};

void OpenOptionsScreen();

}  // namespace mx
