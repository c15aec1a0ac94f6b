// The wait a user of each calculator feels, to fit in one frame (16 ms): from the tap on the
// "Calculate" soft key (posted to the screen, as the key does) to the last repaint it posted, for
// every formula of the circle, area/volume and electrical screens and both kinds of move of the
// add/subtract screen (2,000,000 working days the longest that stays within the range), and from
// a date picked to the days counted and repainted on the days-between screen. Run on the offscreen platform at
// 96 dpi; each figure is the median of the repetitions.

#include "bench/common/EventPump.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"

#include "calc/logic/AreaVolume.h"
#include "calc/logic/Circle.h"
#include "calc/logic/Electrical.h"
#include "platform/qt/Device.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/QtLocaleInfo.h"
#include "shared/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

using namespace mx;
using mx::bench::Pump;

// An open calculator with its inputs typed and its formula chosen.
template <class Screen>
struct OpenCalculator {
  OpenCalculator(int formula, std::initializer_list<std::pair<int, std::u16string_view>> inputs) {
    Settings() = SettingsStore{};
    device.show();
    screen.Open();
    Pump();
    if (formula >= 0) {
      screen.Combo(calc::CalculatorIds::kFormulaCombo)->SetSelectedIndex(formula);
      screen.SendCommand(calc::CalculatorIds::kFormulaCombo, platform::CBN_SELCHANGE);
    }
    for (const auto& [field, text] : inputs) screen.SetItemText(field, text);
  }
  ~OpenCalculator() { screen.Close(); }

  platform::Device device;
  Screen screen;
};

// From the soft key to the repainted result.
template <class Screen>
void TapCalculate(benchmark::State& state, OpenCalculator<Screen>& open, int resultId) {
  platform::MenuBar* bar = open.screen.Bar();
  for (auto _ : state) {
    open.screen.SetItemText(resultId, u"");
    Pump();
    const double seconds = bench::SecondsToRepainted([bar] { bar->PressButton(0); });
    if (open.screen.ItemText(resultId).empty()) {
      state.SkipWithError("Calculate left the result empty");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_CircleCalculate(benchmark::State& state) {
  using S = calc::CircleScreen;
  OpenCalculator<S> open(static_cast<int>(state.range(0)), {{S::kRadiusField, u"2.5"}, {S::kAngleField, u"30"},
                                                             {S::kHeightField, u"3"}});
  TapCalculate(state, open, S::kResultField);
}

void BM_AreaVolumeCalculate(benchmark::State& state) {
  using S = calc::AreaVolumeScreen;
  OpenCalculator<S> open(static_cast<int>(state.range(0)), {{S::kBaseField, u"3"}, {S::kWidthField, u"4.5"},
                                                             {S::kHeightField, u"5"}});
  TapCalculate(state, open, S::kResultField);
}

// Each formula writes its own output field, whose input fields it kept from the choice.
void BM_ElectricalCalculate(benchmark::State& state) {
  using S = calc::ElectricalScreen;
  const auto formula = static_cast<calc::ElectricalFormula>(state.range(0));
  OpenCalculator<S> open(static_cast<int>(state.range(0)), {});
  constexpr int kFieldOf[] = {S::kWattField, S::kVoltageField, S::kOhmField, S::kAmpereField};
  const calc::ElectricalFields& fields = calc::ElectricalFieldsFor(formula);
  open.screen.SetItemText(kFieldOf[static_cast<int>(fields.inputs[0])], u"100");
  open.screen.SetItemText(kFieldOf[static_cast<int>(fields.inputs[1])], u"4");
  TapCalculate(state, open, kFieldOf[static_cast<int>(fields.output)]);
}

void BM_AddDaysCalculate(benchmark::State& state) {
  using S = calc::AddDaysScreen;
  const bool working = state.range(0) != 0;
  OpenCalculator<S> open(-1, {});
  open.screen.DatePicker(S::kFromPicker)->SetDate(platform::MidnightOf(2011, 1, 8));
  if (working) {
    open.screen.CheckBox(S::kExcludeWeekendsBox)->SetChecked(true);
    open.screen.SendCommand(S::kExcludeWeekendsBox);
    open.screen.SetItemText(S::kDaysField, u"2000000");
  } else {
    open.screen.SetItemText(S::kYearsField, u"11");
    open.screen.SetItemText(S::kMonthsField, u"13");
    open.screen.SetItemText(S::kDaysField, u"4000");
  }
  TapCalculate(state, open, S::kDateLabel);
}

// A date picked notifies the screen, which counts at once.
void BM_DaysBetweenDateChange(benchmark::State& state) {
  using S = calc::DaysBetweenScreen;
  OpenCalculator<S> open(-1, {});
  platform::DatePickerControl* to = open.screen.DatePicker(S::kToPicker);
  open.screen.DatePicker(S::kFromPicker)->SetDate(platform::MidnightOf(1900, 1, 1));
  bool later = false;
  for (auto _ : state) {
    open.screen.SetItemText(S::kDaysField, u"");
    Pump();
    later = !later;
    const double seconds =
        bench::SecondsToRepainted([to, later] { to->setDate(later ? QDate(2100, 1, 1) : QDate(2099, 12, 31)); });
    if (open.screen.ItemText(S::kDaysField).empty()) {
      state.SkipWithError("a new date left the count empty");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

constexpr int kRepetitions = 15;
constexpr double kMinTime = 0.05;  // seconds a repetition, for 36 figures in a few minutes

BENCHMARK(BM_CircleCalculate)->DenseRange(0, calc::kCircleFormulaCount - 1)->ArgName("formula")->UseManualTime()
    ->Unit(benchmark::kMicrosecond)->MinTime(kMinTime)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_AreaVolumeCalculate)->DenseRange(0, calc::kAreaVolumeFormulaCount - 1)->ArgName("formula")
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(kMinTime)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ElectricalCalculate)->DenseRange(0, calc::kElectricalFormulaCount - 1)->ArgName("formula")
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(kMinTime)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddDaysCalculate)->Arg(0)->Arg(1)->ArgName("working")->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->MinTime(kMinTime)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_DaysBetweenDateChange)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(kMinTime)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
