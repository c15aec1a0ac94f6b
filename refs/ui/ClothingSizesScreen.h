#pragma once

// The clothing sizes (entry 11 of the References list): one of the eleven built-in size tables,
// chosen in the combo box. The list's rows are callback rows: it asks for every text it shows,
// and the screen answers from the sheet it loaded (never from the one the combo box shows
// meanwhile), with an empty text for a row or column outside it. Help opens at "clothes".

#include "refs/ui/ClothingSizeIds.h"
#include "refs/ui/SheetScreen.h"

namespace mx::refs {

class ClothingSizesScreen : public SheetScreen, public ClothingSizeIds {
 public:
  ClothingSizesScreen();

  // The sheet the list shows; -1 before one is loaded.
  int LoadedSheet() const { return loadedSheet_; }

  MX_MESSAGE_MAP(ClothingSizesScreen, SheetScreen)

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LoadSheet(int sheet, platform::ListViewControl& list) override;
  void OnDisplayInfo(platform::Message& m);

 private:
  int loadedSheet_ = -1;
};

}  // namespace mx::refs
