// The two waits a user of the unit screen feels, each to fit in one frame (16 ms):
//  - from the tap on Convert to the To field holding its text (and, second, to its repaint);
//  - from opening the unit list of the largest category, Flow Rate (Volume) with 36 units, to
//    its first paint.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "units/UnitCategory.h"
#include "units/ui/UnitByName.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitScreen.h"

#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"
#include "shared/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <cstdlib>

namespace {

using namespace mx;
using Clock = std::chrono::steady_clock;

constexpr int kLength = 2;
constexpr int kFlowRateVolume = 14;

void Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// 12.5 m in feet on an open unit screen.
struct OpenLengthScreen {
  OpenLengthScreen() {
    Settings() = SettingsStore{};
    Settings().Category = kLength;
    units::StoreUnitPair(kLength, u"m", u"ft");
    device.show();
    screen.Open();
    Pump();
    screen.SetItemText(units::UnitScreen::kFromField, u"12.5");
    convert = screen.Item(units::UnitScreen::kConvert);
    to = screen.Edit(units::UnitScreen::kToField);
  }
  ~OpenLengthScreen() { screen.Close(); }

  platform::Device device;
  units::UnitScreen screen;
  QWidget* convert = nullptr;
  QLineEdit* to = nullptr;
};

void ConvertTapToText(benchmark::State& state, bool repaint) {
  OpenLengthScreen open;
  for (auto _ : state) {
    open.to->clear();
    Pump();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(open.convert, Qt::LeftButton, {}, open.convert->rect().center());
    if (repaint) open.to->repaint();
    const Clock::time_point end = Clock::now();
    if (open.to->text().isEmpty()) {
      state.SkipWithError("Convert left the To field empty");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_ConvertTapToToText(benchmark::State& state) { ConvertTapToText(state, false); }
void BM_ConvertTapToToRepainted(benchmark::State& state) { ConvertTapToText(state, true); }

void BM_LargestUnitListOpenToFirstPaint(benchmark::State& state) {
  Settings() = SettingsStore{};
  platform::Device device;
  device.show();
  Pump();
  const auto flow = units::CreateUnitCategory(kFlowRateVolume);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      units::UnitListScreen list(*flow, flow->UnitCount() - 1);
      list.Open();
      const QPixmap painted = list.grab();
      const Clock::time_point end = Clock::now();
      benchmark::DoNotOptimize(painted.cacheKey());
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
      list.Close();
    }
    Pump();
  }
}

constexpr int kRepetitions = 15;

BENCHMARK(BM_ConvertTapToToText)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertTapToToRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LargestUnitListOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  platform::OverrideScreenDensity({96, 96});
  platform::PrepareDeviceApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
