// The reference screens with the data delivered with the program, and the pages they open.

#include "RenderRegistry.h"
#include "StagedData.h"

#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/FindCodeDialog.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TaxInfoPage.h"

namespace mx::render {
namespace {

template <class Screen>
Screen& OpenScreen(RenderContext& context) {
  context.Make<StagedData>();
  auto& screen = context.Make<Screen>();
  context.Open(screen);
  return screen;
}

template <class Screen>
void RenderScreen(RenderContext& context) {
  OpenScreen<Screen>(context);
}

// Find over the dialing codes, with the code typed.
void RenderFindCode(RenderContext& context) {
  OpenScreen<refs::DialingCodesScreen>(context);
  context.Open(context.Make<refs::FindCodeDialog>(44));
}

// The sales tax screen on another sheet, chosen as the user does.
template <int sheet>
void RenderTaxSheet(RenderContext& context) {
  auto& screen = OpenScreen<refs::SalesTaxScreen>(context);
  screen.Combo(refs::SalesTaxScreen::kSheets)->SetSelectedIndex(sheet);
  screen.SendCommand(refs::SalesTaxScreen::kSheets, platform::CBN_SELCHANGE);
}

void RenderTaxInfo(RenderContext& context) {
  OpenScreen<refs::SalesTaxScreen>(context);
  context.Open(context.Make<refs::TaxInfoPage>());
}

constexpr RenderEntry kScreens[] = {
    {"refs-dialing-codes", &RenderScreen<refs::DialingCodesScreen>},
    {"refs-find-code", &RenderFindCode},
    {"refs-city-area-codes", &RenderScreen<refs::CityAreaCodesScreen>},
    {"refs-emergency-numbers", &RenderScreen<refs::EmergencyNumbersScreen>},
    {"refs-country-codes", &RenderScreen<refs::CountryCodesScreen>},
    {"refs-sales-tax", &RenderScreen<refs::SalesTaxScreen>},
    {"refs-sales-tax-usa", &RenderTaxSheet<1>},
    {"refs-sales-tax-europe", &RenderTaxSheet<2>},
    {"refs-tax-info", &RenderTaxInfo},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
