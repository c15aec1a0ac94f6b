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
  // The sheets in the order of table_sheets::kSalesTax: a screen opens on the one asked for.
  enum Sheet { kCanada, kUsa, kEurope };
  explicit SalesTaxScreen(Sheet firstSheet = kCanada);

  MX_MESSAGE_MAP(SalesTaxScreen, SheetScreen)

  void OnCountryCard() { OpenSelectedCountryCard(); }

  void OnAbout();

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void LoadSheet(int sheet, platform::ListViewControl& list) override;
  std::u16string SelectedCountry() const override;

 private:
  Sheet firstSheet_;
};

}  // namespace mx::refs
