#pragma once

// The full-screen list of a category's units that a unit button opens: rows in unit order, the
// button's unit selected. A tap on a row or the Enter key takes the selected unit.

#include "app/common/GradientList.h"
#include "app/common/StandardScreen.h"

#include <memory>

namespace mx::units {

class UnitCategory;

class UnitListScreen : public StandardScreen {
 public:
  UnitListScreen(const UnitCategory& category, int selectedIndex);
  ~UnitListScreen() override;

  // In: the unit the button showed. Out: the unit picked. OK without a selected row keeps the
  // unit it was given, so the button always holds one of the category's units.
  int SelectedIndex() const { return selected_; }

  GradientList* Rows() const { return rows_.get(); }

  MX_MESSAGE_MAP(UnitListScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnSize(platform::Message& m);
  void OnListTap(platform::Message& m);
  void OnOk();

 private:
  void LayOut();

  const UnitCategory& category_;
  int selected_;
  std::unique_ptr<GradientList> rows_;
};

}  // namespace mx::units
