// The wait a user of each calculator feels: from its Calculate command (or Convert) to the last
// repaint it posted, each to fit in one frame (16 ms). Run on the offscreen platform at 96 dpi;
// each figure is the median of the repetitions.

#include "bench/common/EventPump.h"

#include "calc/ui/AntennaScreen.h"
#include "calc/ui/BmiScreen.h"
#include "calc/ui/HumidexScreen.h"
#include "calc/ui/NumberBaseScreen.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"
#include "calc/ui/TipScreen.h"
#include "calc/ui/TransferTimeScreen.h"
#include "calc/ui/WindchillScreen.h"

#include "platform/qt/Device.h"
#include "platform/qt/ShellServices.h"
#include "shared/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

using namespace mx;
using mx::bench::Pump;
using namespace mx::calc;

// The tip's box, answered at once: its text is made, no one waits for a click.
class AnsweredBoxes : public platform::MessageBoxes {
 public:
  int Show(std::u16string_view text, std::u16string_view, platform::MessageBoxIcon, platform::MessageBoxButtons) override {
    shown = text;
    return platform::IDOK;
  }
  std::u16string shown;
};

struct Field {
  int id;
  std::u16string_view text;
};

// Where a command's result shows: the text of a control (emptied before each run), the rows of
// a list (rebuilt by the command) or a message box.
enum class Shown { Text, Rows, Box };

// Opens the screen, types the fields, focuses one, then times the command to the last repaint
// it posted, the control that shows the result among them.
template <class Screen>
void CommandToRepaint(benchmark::State& state, std::initializer_list<Field> fields, int focused, int command,
                      int shownId, Shown shown = Shown::Text, bool grouping = false) {
  Settings() = SettingsStore{};
  Settings().GroupDigits = grouping;
  AnsweredBoxes boxes;
  platform::Shell().messageBoxes = &boxes;
  platform::Device device;
  device.show();
  Screen screen;
  screen.Open();
  Pump();
  for (const Field& field : fields) screen.SetItemText(field.id, field.text);
  screen.FocusItem(focused);
  Pump();
  for (auto _ : state) {
    if (shown == Shown::Text) screen.SetItemText(shownId, u"");
    boxes.shown.clear();
    Pump();
    const double seconds = bench::SecondsToRepainted([&screen, command] { screen.SendCommand(command); });
    const bool showing = shown == Shown::Text ? !screen.ItemText(shownId).empty()
                         : shown == Shown::Rows ? screen.List(shownId)->ItemCount() > 0
                                                : !boxes.shown.empty();
    if (!showing) {
      state.SkipWithError("the command showed no result");
      break;
    }
    state.SetIterationTime(seconds);
  }
  screen.Close();
  platform::Shell().messageBoxes = nullptr;
}

using W = WindchillScreen;
using H = HumidexScreen;
using B = BmiScreen;
using T = TipScreen;
using F = TransferTimeScreen;
using A = AntennaScreen;
using N = NumberBaseScreen;
using S = SexagesimalScreen;
using P = PackageScreen;

void BM_Windchill(benchmark::State& state) {
  CommandToRepaint<W>(state, {{W::kTemperatureField, u"-20"}, {W::kWindSpeedField, u"30"}}, W::kTemperatureField,
                      W::kCommandCalculate, W::kResultField);
}
void BM_Humidex(benchmark::State& state) {
  CommandToRepaint<H>(state, {{H::kTemperatureField, u"30"}, {H::kHumidityField, u"70"}}, H::kTemperatureField,
                      H::kCommandCalculate, H::kHumidexLabel);
}
void BM_BodyMassIndex(benchmark::State& state) {
  CommandToRepaint<B>(state, {{B::kWeightField, u"70"}, {B::kHeightField, u"1.75"}}, B::kWeightField,
                      B::kCommandCalculate, B::kIndexLabel);
}
// To the message's text: the box itself waits for the user.
void BM_Tip(benchmark::State& state) {
  CommandToRepaint<T>(state, {{T::kAfterTaxField, u"100"}, {T::kPeopleCombo, u"2"}}, T::kAfterTaxField,
                      T::kCommandCalculate, T::kAfterTaxField, Shown::Box);
}
// The sixteen rows rebuilt and the list repainted.
void BM_TransferTime(benchmark::State& state) {
  CommandToRepaint<F>(state, {{F::kSizeField, u"700000000"}}, F::kSizeField, F::kCommandCalculate, F::kTimesList,
                      Shown::Rows);
}
void BM_Antenna(benchmark::State& state) {
  CommandToRepaint<A>(state, {{A::kFrequencyField, u"14.2"}}, A::kFrequencyField, A::kCommandCalculate,
                      A::kLengthLabel);
}
// The longest texts: -1 in every base, grouped.
void BM_NumberBaseGrouped(benchmark::State& state) {
  CommandToRepaint<N>(state, {{N::kDecimalField, u"-1"}}, N::kDecimalField, N::kCommandConvert, N::kBinaryField,
                      Shown::Text, true);
}
void BM_Sexagesimal(benchmark::State& state) {
  CommandToRepaint<S>(state, {{S::kDecimalField, u"45.7625"}}, S::kDecimalField, S::kCommandConvert,
                      S::kSecondsField);
}
void BM_PackageGrouped(benchmark::State& state) {
  CommandToRepaint<P>(state,
                      {{P::kPrice1Field, u"12345"}, {P::kQuantity1Field, u"1"}, {P::kPrice2Field, u"4.49"},
                       {P::kQuantity2Field, u"5"}},
                      P::kPrice1Field, P::kCommandUnitPrices, P::kUnitPrice2Field, Shown::Text, true);
}

constexpr int kRepetitions = 15;

#define MX_SCREEN_BENCHMARK(name)                                                                          \
  BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

MX_SCREEN_BENCHMARK(BM_Windchill);
MX_SCREEN_BENCHMARK(BM_Humidex);
MX_SCREEN_BENCHMARK(BM_BodyMassIndex);
MX_SCREEN_BENCHMARK(BM_Tip);
MX_SCREEN_BENCHMARK(BM_TransferTime);
MX_SCREEN_BENCHMARK(BM_Antenna);
MX_SCREEN_BENCHMARK(BM_NumberBaseGrouped);
MX_SCREEN_BENCHMARK(BM_Sexagesimal);
MX_SCREEN_BENCHMARK(BM_PackageGrouped);

}  // namespace
