#pragma once

// The list of the twenty unit categories, in alphabetical order under the "Mensurix" title
// band, each row holding its category id. The current category is selected when it opens.

#include "screenparts/ListScreen.h"

namespace mx::units {

class CategoryChooser : public ListScreen {
 public:
  explicit CategoryChooser(int choice);

  // In: the current category. Out: the category of the row selected at OK (0 when none is);
  // unchanged when the chooser was left otherwise.
  int Choice() const { return choice_; }

  MX_MESSAGE_MAP(CategoryChooser, ListScreen)

  void OnOk();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;

 private:
  int choice_;
};

}  // namespace mx::units
