#include "refs/ui/SalesTaxScreen.h"

#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "refs/ui/TaxInfoPage.h"

#include "platform/core/ResourceTypes.h"

namespace mx::refs {

SalesTaxScreen::SalesTaxScreen()
    : SheetScreen({.dialogId = kDialog,
                   .menuBarId = AboutMenuIds::kMenuBar,
                   .layout = ListScreenLayout::Sheet,
                   .shade = RowShade::PaleBlue,
                   .helpAnchor = u"#tax"}) {}

std::span<const platform::MessageEntry<SalesTaxScreen>> SalesTaxScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<SalesTaxScreen> kMessages[] = {
      OnCommand(AboutMenuIds::kCommandAbout, &SalesTaxScreen::OnAbout),
  };
  return kMessages;
}

int SalesTaxScreen::FillRows(GradientList&, platform::ListViewControl&) {
  if (platform::ComboControl* sheets = Combo(kSheets)) {
    for (const TableSheet& sheet : table_sheets::kSalesTax) sheets->AddString(res::LoadString(sheet.stringId));
  }
  ShowFirstSheet();
  return -1;
}

void SalesTaxScreen::LoadSheet(int sheet, platform::ListViewControl& list) {
  if (sheet < 0 || sheet >= static_cast<int>(std::size(table_sheets::kSalesTax))) return;
  LoadHeaderLineTable(list, table_sheets::kSalesTax[static_cast<std::size_t>(sheet)].file, ShareWidth());
}

void SalesTaxScreen::OnAbout() { RunTaxInfoPage(); }

}  // namespace mx::refs
