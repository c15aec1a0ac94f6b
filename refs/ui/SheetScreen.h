#pragma once

// A reference screen that shows one of several tables, chosen in its combo box of sheets: the
// sales tax, display standards, HDTV and DVD, wire gauge, cooking units, care label, clothing
// size and voltage screens. Choosing a sheet (the combo box's selection change, notification 1)
// deletes every item and every column of the list and loads the sheet chosen; the screen does
// the same once at the start, with sheet 0.

#include "refs/ui/ReferenceScreen.h"

namespace mx::refs {

class SheetScreen : public ReferenceScreen {
 public:
  using ReferenceScreen::ReferenceScreen;

  MX_MESSAGE_MAP(SheetScreen, ReferenceScreen)

 protected:
  void OnSheetChange(platform::Message& m);

  // Selects sheet 0 of the combo box, which the screen has filled, and loads it.
  void ShowFirstSheet(int sheet = 0);
  // The sheet switch, for the combo box's selection.
  void SwitchSheet();
  // Loads the sheet (the combo box's selection, -1 for none) into the list, which has no items
  // and no columns.
  virtual void LoadSheet(int sheet, platform::ListViewControl& list) = 0;
};

}  // namespace mx::refs
