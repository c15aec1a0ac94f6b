// The reference screens with the data delivered with the program, and the pages they open.

#include "RenderRegistry.h"
#include "StagedData.h"

#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/CountryCardPage.h"
#include "refs/ui/CountryCardScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/FindCodeDialog.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TableSheetScreens.h"
#include "refs/ui/TaxInfoPage.h"
#include "refs/ui/VoltagesScreen.h"

#include "platform/qt/MenuBar.h"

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

// The screen with the combo box's row chosen as the user chooses it, and a row of the list
// selected (-1 for none).
void ChooseRow(RenderContext& context, platform::Page& screen, int comboRow, int listRow = -1) {
  if (platform::ComboControl* combo = screen.Combo(refs::kControlCombo)) combo->SetSelectedIndex(comboRow);
  screen.SendCommand(refs::kControlCombo, platform::CBN_SELCHANGE);
  if (platform::ListViewControl* list = screen.List(res::kControlList); list && listRow >= 0) {
    list->SelectItem(listRow);
  }
  context.Pump();
}

template <class Screen, int comboRow, int listRow = -1>
void RenderChosen(RenderContext& context) {
  auto& screen = OpenScreen<Screen>(context);
  ChooseRow(context, screen, comboRow, listRow);
}

template <const refs::TableSheetScreenRow& row, int sheet = 0>
void RenderTableSheets(RenderContext& context) {
  context.Make<StagedData>();
  auto& screen = context.Make<refs::TableSheetScreen>(row);
  context.Open(screen);
  if (sheet != 0) ChooseRow(context, screen, sheet);
}

// Find over the dialing codes, with the code typed.
void RenderFindCode(RenderContext& context) {
  OpenScreen<refs::DialingCodesScreen>(context);
  context.Open(context.Make<refs::FindCodeDialog>(44));
}

// The dialing codes with Tools open, as a tap on its soft key opens it.
void RenderDialingTools(RenderContext& context) {
  auto& screen = OpenScreen<refs::DialingCodesScreen>(context);
  context.Pump();
  screen.Bar()->PressButton(1);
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

// The sockets' view with type G selected.
void RenderSockets(RenderContext& context) {
  auto& screen = OpenScreen<refs::VoltagesScreen>(context);
  ChooseRow(context, screen, 1);
  screen.SocketList()->SelectItem(6);
  context.Pump();
}

// A country's card over the list of countries, as a tap on its row opens it; scrolled to its
// last row as the user scrolls down to it, or at its top.
template <const char16_t* country, bool scrolledToEnd = false>
void RenderCountryCard(RenderContext& context) {
  OpenScreen<refs::CountryCardScreen>(context);
  const auto& join = context.Make<refs::CountryJoin>(refs::CountryJoin::Read());
  const refs::CountryCard* card = join.Find(country);
  if (!card) return;
  auto& page = context.Make<refs::CountryCardPage>(*card);
  context.Open(page);
  if (scrolledToEnd && page.ListView()) {
    context.Pump();
    page.SelectAndShow(page.ListView()->ItemCount() - 1);
  }
}
constexpr char16_t kFrance[] = u"France";
constexpr char16_t kCanada[] = u"Canada";
constexpr char16_t kJapan[] = u"Japan";

constexpr int kIroning = 4;  // the combo box row of the ironing labels, one of them with two pictures

constexpr RenderEntry kScreens[] = {
    {"refs-anniversaries", &RenderScreen<refs::AnniversariesScreen>},
    {"refs-care-labels", &RenderScreen<refs::CareLabelsScreen>},
    {"refs-care-labels-ironing", &RenderChosen<refs::CareLabelsScreen, kIroning, 3>},
    {"refs-city-area-codes", &RenderScreen<refs::CityAreaCodesScreen>},
    {"refs-clothing-bras", &RenderChosen<refs::ClothingSizesScreen, 9>},
    {"refs-clothing-children", &RenderChosen<refs::ClothingSizesScreen, 7>},
    {"refs-clothing-sizes", &RenderScreen<refs::ClothingSizesScreen>},
    {"refs-cooking-dry", &RenderTableSheets<refs::kCookingUnitsScreen, 2>},
    {"refs-cooking-fluid", &RenderTableSheets<refs::kCookingUnitsScreen, 1>},
    {"refs-cooking-metric", &RenderTableSheets<refs::kCookingUnitsScreen>},
    {"refs-cooking-oven", &RenderTableSheets<refs::kCookingUnitsScreen, 3>},
    {"refs-country-card", &RenderScreen<refs::CountryCardScreen>},
    {"refs-country-card-canada", &RenderCountryCard<kCanada>},
    {"refs-country-card-canada-end", &RenderCountryCard<kCanada, true>},
    {"refs-country-card-france", &RenderCountryCard<kFrance>},
    {"refs-country-card-france-end", &RenderCountryCard<kFrance, true>},
    {"refs-country-card-japan", &RenderCountryCard<kJapan>},
    {"refs-country-codes", &RenderScreen<refs::CountryCodesScreen>},
    {"refs-dialing-codes", &RenderScreen<refs::DialingCodesScreen>},
    {"refs-dialing-codes-tools", &RenderDialingTools},
    {"refs-display-standards", &RenderTableSheets<refs::kDisplayStandardsScreen>},
    {"refs-dvd-regions", &RenderTableSheets<refs::kHdtvDvdScreen, 1>},
    {"refs-emergency-numbers", &RenderScreen<refs::EmergencyNumbersScreen>},
    {"refs-find-code", &RenderFindCode},
    {"refs-hdtv-systems", &RenderTableSheets<refs::kHdtvDvdScreen>},
    {"refs-large-numbers", &RenderScreen<refs::LargeNumbersScreen>},
    {"refs-sales-tax", &RenderScreen<refs::SalesTaxScreen>},
    {"refs-sales-tax-europe", &RenderTaxSheet<2>},
    {"refs-sales-tax-usa", &RenderTaxSheet<1>},
    {"refs-sockets", &RenderSockets},
    {"refs-tax-info", &RenderTaxInfo},
    {"refs-voltages", &RenderScreen<refs::VoltagesScreen>},
    {"refs-wire-gauges", &RenderTableSheets<refs::kWireGaugesScreen>},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
