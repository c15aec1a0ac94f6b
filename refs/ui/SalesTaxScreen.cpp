#include "refs/ui/SalesTaxScreen.h"

#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/TaxInfoIds.h"
#include "refs/ui/TaxInfoPage.h"

#include "res/ResourceTypes.h"

namespace mx::refs {

namespace {
// The sheets' names, in the order of their files.
constexpr int kSheetNames[] = {TaxInfoIds::kStringCanada, TaxInfoIds::kStringUsa, TaxInfoIds::kStringEurope};
static_assert(std::size(kSheetNames) == SalesTaxScreen::kSheetFiles.size());
}  // namespace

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
    for (const int name : kSheetNames) sheets->AddString(res::LoadString(name));
  }
  ShowFirstSheet();
  return -1;
}

void SalesTaxScreen::LoadSheet(int sheet, platform::ListViewControl& list) {
  if (sheet < 0 || sheet >= static_cast<int>(kSheetFiles.size())) return;
  LoadHeaderLineTable(list, kSheetFiles[static_cast<std::size_t>(sheet)], ShareWidth());
}

void SalesTaxScreen::OnAbout() { RunTaxInfoPage(); }

}  // namespace mx::refs
