#include "refs/ui/SalesTaxScreen.h"

#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "refs/ui/TaxInfoPage.h"

#include "platform/core/ResourceTypes.h"

namespace mx::refs {

SalesTaxScreen::SalesTaxScreen(Sheet firstSheet)
    : SheetScreen({.dialogId = kDialog,
                   .menuBarId = AboutMenuIds::kMenuBar,
                   .layout = ListScreenLayout::Sheet,
                   .shade = RowShade::PaleBlue,
                   .helpAnchor = u"#tax"}),
      firstSheet_(firstSheet) {}

std::span<const platform::MessageEntry<SalesTaxScreen>> SalesTaxScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<SalesTaxScreen> kMessages[] = {
      OnCommand(AboutMenuIds::kCommandAbout, &SalesTaxScreen::OnAbout),
      OnCommand(CountryCardMenuIds::kCommandCountryCard, &SalesTaxScreen::OnCountryCard),
  };
  return kMessages;
}

int SalesTaxScreen::FillRows(GradientList&, platform::ListViewControl&) {
  if (platform::ComboControl* sheets = Combo(kSheets)) {
    for (const TableSheet& sheet : table_sheets::kSalesTax) sheets->AddString(res::LoadString(sheet.stringId));
  }
  ShowFirstSheet(firstSheet_);
  return -1;
}

void SalesTaxScreen::LoadSheet(int sheet, platform::ListViewControl& list) {
  if (sheet < 0 || sheet >= static_cast<int>(std::size(table_sheets::kSalesTax))) return;
  LoadHeaderLineTable(list, table_sheets::kSalesTax[static_cast<std::size_t>(sheet)].file, ShareWidth());
}

void SalesTaxScreen::OnAbout() { RunTaxInfoPage(); }

std::u16string SalesTaxScreen::SelectedCountry() const {
  const platform::ComboControl* sheets = Combo(kSheets);
  switch (sheets ? sheets->SelectedIndex() : -1) {
    case kCanada:
      return u"Canada";
    case kUsa:
      return u"United States";
    case kEurope:
      return SelectedRowName();
    default:
      return u"";
  }
}

}  // namespace mx::refs
