// The calculator screens: each as it opens, and with a calculation done.

#include "CalcPictures.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"

namespace mx::render {
namespace {

using calc::AddDaysScreen;
using calc::AreaVolumeScreen;
using calc::CircleScreen;
using calc::DaysBetweenScreen;
using calc::ElectricalScreen;
using platform::MidnightOf;

// Chooses a formula row as the user does.
void ChooseFormula(calc::CalculatorScreen& screen, int row) {
  screen.Combo(calc::CalculatorIds::kFormulaCombo)->SetSelectedIndex(row);
  screen.SendCommand(calc::CalculatorIds::kFormulaCombo, platform::CBN_SELCHANGE);
}

void RenderCircleSine(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<CircleScreen>(context);
  ChooseFormula(screen, 4);
  screen.SetItemText(CircleScreen::kAngleField, u"30");
  screen.SendCommand(CircleScreen::kCommandCalculate);
}

void RenderPyramid(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<AreaVolumeScreen>(context);
  ChooseFormula(screen, 5);
  screen.SetItemText(AreaVolumeScreen::kBaseField, u"3");
  screen.SetItemText(AreaVolumeScreen::kWidthField, u"4");
  screen.SetItemText(AreaVolumeScreen::kHeightField, u"5");
  screen.SendCommand(AreaVolumeScreen::kCommandCalculate);
}

void RenderVolts(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<ElectricalScreen>(context);
  screen.SetItemText(ElectricalScreen::kWattField, u"100");
  screen.SetItemText(ElectricalScreen::kOhmField, u"4");
  screen.SendCommand(ElectricalScreen::kCommandCalculate);
}

// Fixed dates, so that the picture does not change with the day it is drawn.
void RenderDaysBetween(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<DaysBetweenScreen>(context);
  screen.DatePicker(DaysBetweenScreen::kFromPicker)->SetDate(MidnightOf(1900, 1, 1));
  screen.DatePicker(DaysBetweenScreen::kToPicker)->SetDate(MidnightOf(2100, 1, 1));
  platform::Message changed{.code = platform::WM_NOTIFY, .id = DaysBetweenScreen::kToPicker,
                            .notification = platform::DTN_DATETIMECHANGE};
  screen.SendMessage(changed);
}

void RenderAddDays(RenderContext& context, bool excludeWeekends) {
  auto& screen = OpenedOnFirstRun<AddDaysScreen>(context);
  screen.DatePicker(AddDaysScreen::kFromPicker)->SetDate(MidnightOf(2011, 1, 10));
  screen.SetItemText(AddDaysScreen::kYearsField, u"1");
  screen.SetItemText(AddDaysScreen::kMonthsField, u"2");
  screen.SetItemText(AddDaysScreen::kDaysField, u"3");
  if (excludeWeekends) {
    screen.CheckBox(AddDaysScreen::kExcludeWeekendsBox)->SetChecked(true);
    screen.SendCommand(AddDaysScreen::kExcludeWeekendsBox);
  }
  screen.SendCommand(AddDaysScreen::kCommandCalculate);
}

void RenderAddDaysMoved(RenderContext& context) { RenderAddDays(context, false); }
void RenderAddDaysWorking(RenderContext& context) { RenderAddDays(context, true); }

constexpr RenderEntry kScreens[] = {
    {"calc-add-days", &RenderOpened<AddDaysScreen>},
    {"calc-add-days-moved", &RenderAddDaysMoved},
    {"calc-add-days-working", &RenderAddDaysWorking},
    {"calc-area-volume", &RenderOpened<AreaVolumeScreen>},
    {"calc-area-volume-pyramid", &RenderPyramid},
    {"calc-circle", &RenderOpened<CircleScreen>},
    {"calc-circle-sine", &RenderCircleSine},
    {"calc-days-between", &RenderDaysBetween},
    {"calc-electrical", &RenderOpened<ElectricalScreen>},
    {"calc-electrical-volts", &RenderVolts},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
