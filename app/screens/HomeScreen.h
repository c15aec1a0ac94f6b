#pragma once

// The home screen: eight rows, each opening one of the program's screens. Ending it ends the
// program.

#include "app/common/GradientList.h"
#include "platform/qt/Page.h"

#include <memory>

namespace mx {

class HomeScreen : public platform::Page {
 public:
  HomeScreen();
  ~HomeScreen() override;

  GradientList* Rows() const { return rows_.get(); }
  // The side of the row icons in pixels.
  int IconSize() const { return iconSize_; }

  MX_MESSAGE_MAP(HomeScreen, platform::Page)

  void OnInitDialog(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnListTap(platform::Message& m);
  void OnOk();
  void OnCancel();

 private:
  void LayOut();
  void OpenSelectedEntry();

  std::unique_ptr<GradientList> rows_;
  int iconSize_ = 0;
};

}  // namespace mx
