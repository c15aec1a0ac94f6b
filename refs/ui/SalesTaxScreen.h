#pragma once

// Sales tax and VAT rates (entry 4 of the References list): the Canadian, US or European table
// chosen in the combo box, with its headings read from its file; "About" opens the tax
// information page, and help opens at "#clothes".

#include "refs/ui/SheetListIds.h"
#include "refs/ui/SheetScreen.h"
#include "refs/ui/TableSheets.h"

namespace mx::refs {

class SalesTaxScreen : public SheetScreen, public SheetListIds {
 public:
  SalesTaxScreen();

  MX_MESSAGE_MAP(SalesTaxScreen, SheetScreen)

  void OnAbout();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LoadSheet(int sheet, platform::ListViewControl& list) override;
};

}  // namespace mx::refs
