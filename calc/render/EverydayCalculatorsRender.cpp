// The weather, body mass index, tip, transfer time, antenna, number base, sexagesimal and
// package screens: each as it opens, and with a calculation done.

#include "CalcPictures.h"

#include "calc/ui/AntennaScreen.h"
#include "calc/ui/BmiScreen.h"
#include "calc/ui/HumidexScreen.h"
#include "calc/ui/NumberBaseScreen.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"
#include "calc/ui/TipScreen.h"
#include "calc/ui/TransferTimeScreen.h"
#include "calc/ui/WindchillScreen.h"

#include <string_view>
#include <utility>

namespace mx::render {
namespace {

using namespace calc;

// Types each field's text, then runs the command.
template <class Screen>
void Calculate(RenderContext& context, std::initializer_list<std::pair<int, std::u16string_view>> fields,
               int command = CalculatorIds::kCommandCalculate) {
  auto& screen = OpenedOnFirstRun<Screen>(context);
  for (const auto& [id, text] : fields) screen.SetItemText(id, text);
  screen.SendCommand(command);
  context.Pump();
}

void RenderWindchill(RenderContext& context) {
  Calculate<WindchillScreen>(context, {{WindchillScreen::kTemperatureField, u"-20"}, {WindchillScreen::kWindSpeedField, u"30"}});
}

void RenderHumidex(RenderContext& context) {
  Calculate<HumidexScreen>(context, {{HumidexScreen::kTemperatureField, u"30"}, {HumidexScreen::kHumidityField, u"70"}});
}

void RenderBmi(RenderContext& context) {
  Calculate<BmiScreen>(context, {{BmiScreen::kWeightField, u"72"}, {BmiScreen::kHeightField, u"1.75"}});
}

// The tip taken before tax: both amounts take input.
void RenderTipBeforeTax(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<TipScreen>(context);
  screen.CheckBox(TipScreen::kBeforeTaxCheck)->SetChecked(true);
  screen.SendCommand(TipScreen::kBeforeTaxCheck);
  screen.SetItemText(TipScreen::kBeforeTaxField, u"90");
  screen.SetItemText(TipScreen::kAfterTaxField, u"100");
  screen.SetItemText(TipScreen::kPeopleCombo, u"2");
}

void RenderTransferTime(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<TransferTimeScreen>(context);
  screen.SetItemText(TransferTimeScreen::kSizeField, u"700");
  screen.Combo(TransferTimeScreen::kSizeUnitCombo)->SetSelectedIndex(2);  // MB
  screen.SendCommand(TransferTimeScreen::kCommandCalculate);
}

void RenderAntenna(RenderContext& context) {
  Calculate<AntennaScreen>(context, {{AntennaScreen::kFrequencyField, u"14.2"}});
}

// -1 from the hexadecimal field, grouped: every field at its longest.
void RenderNumberBaseGrouped(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<NumberBaseScreen>(context);
  Settings().GroupDigits = true;
  screen.SetItemText(NumberBaseScreen::kHexadecimalField, u"FFFFFFFFFFFFFFFF");
  screen.FocusItem(NumberBaseScreen::kHexadecimalField);
  screen.SendCommand(NumberBaseScreen::kCommandConvert);
  context.Pump();
  Settings() = SettingsStore{};  // the pictures after this one see a first run
}

// 45.7625 converted, then the other way chosen.
void RenderSexagesimal(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<SexagesimalScreen>(context);
  screen.SetItemText(SexagesimalScreen::kDecimalField, u"45.7625");
  screen.SendCommand(SexagesimalScreen::kCommandConvert);
  screen.Radio(SexagesimalScreen::kSexagesimalRadio)->SetChecked(true);
  screen.SendCommand(SexagesimalScreen::kSexagesimalRadio);
}

void RenderPackage(RenderContext& context) {
  Calculate<PackageScreen>(context,
                           {{PackageScreen::kPrice1Field, u"2.99"},
                            {PackageScreen::kQuantity1Field, u"3"},
                            {PackageScreen::kPrice2Field, u"4.49"},
                            {PackageScreen::kQuantity2Field, u"5"}},
                           PackageScreen::kCommandUnitPrices);
}

constexpr RenderEntry kScreens[] = {
    {"calc-windchill", &RenderOpened<WindchillScreen>},
    {"calc-windchill-result", &RenderWindchill},
    {"calc-humidex", &RenderOpened<HumidexScreen>},
    {"calc-humidex-result", &RenderHumidex},
    {"calc-bmi", &RenderOpened<BmiScreen>},
    {"calc-bmi-result", &RenderBmi},
    {"calc-tip", &RenderOpened<TipScreen>},
    {"calc-tip-before-tax", &RenderTipBeforeTax},
    {"calc-transfer-time", &RenderOpened<TransferTimeScreen>},
    {"calc-transfer-time-result", &RenderTransferTime},
    {"calc-antenna", &RenderOpened<AntennaScreen>},
    {"calc-antenna-result", &RenderAntenna},
    {"calc-number-base", &RenderOpened<NumberBaseScreen>},
    {"calc-number-base-grouped", &RenderNumberBaseGrouped},
    {"calc-sexagesimal", &RenderOpened<SexagesimalScreen>},
    {"calc-sexagesimal-converted", &RenderSexagesimal},
    {"calc-package", &RenderOpened<PackageScreen>},
    {"calc-package-result", &RenderPackage},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
