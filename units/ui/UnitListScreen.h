#pragma once

// The full-screen list of a category's units that a unit button opens: rows in unit order, the
// button's unit selected. A tap on a row or the Enter key takes the selected unit.

#include "screenparts/ListScreen.h"
#include "units/ui/UnitListIds.h"

namespace mx::units {

class UnitCategory;

class UnitListScreen : public ListScreen, public UnitListIds {
 public:
  UnitListScreen(const UnitCategory& category, int selectedIndex);

  // In: the unit the button showed. Out: the unit picked. OK without a selected row keeps the
  // unit it was given, so the button always holds one of the category's units.
  int SelectedIndex() const { return selected_; }

  MX_MESSAGE_MAP(UnitListScreen, ListScreen)

  void OnOk();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  // Enter with no row selected takes nothing.
  void Choose() override;

 private:
  const UnitCategory& category_;
  int selected_;
};

}  // namespace mx::units
