#pragma once

// The list of the twenty unit categories, in alphabetical order under the "Mensurix" title
// band, each row holding its category id. The current category is selected when it opens.

#include "app/common/GradientList.h"
#include "app/common/StandardScreen.h"

#include <memory>

namespace mx::units {

class CategoryChooser : public StandardScreen {
 public:
  explicit CategoryChooser(int choice);
  ~CategoryChooser() override;

  // In: the current category. Out: the category of the row selected at OK (0 when none is);
  // unchanged when the chooser was left otherwise.
  int Choice() const { return choice_; }

  GradientList* Rows() const { return rows_.get(); }

  MX_MESSAGE_MAP(CategoryChooser, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnListTap(platform::Message& m);
  void OnListReturn(platform::Message& m);
  void OnOk();

 private:
  void LayOut();

  int choice_;
  std::unique_ptr<GradientList> rows_;
};

}  // namespace mx::units
