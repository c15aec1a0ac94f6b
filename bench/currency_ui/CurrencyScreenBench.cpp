// The waits a user of the currency screens feels, each to fit in one frame (16 ms), beside the
// unit screen's:
//  - opening the screen to its first paint: the refresh of the user's copy, the parse of the
//    delivered rates file, the four cross rates, the age line, the controls and the paint; the
//    unit screen's opening (its category and two unit buttons) beside it, which it should stay
//    within twice;
//  - Convert, from the soft key to the last repaint it posted, the four results among them;
//  - the rates information screen's opening to its first paint, the four targets' weeks drawn.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "bench/common/ScreenBench.h"

#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/RatesInfoScreen.h"
#include "units/ui/UnitScreen.h"

#include "platform/core/Calendar.h"
#include "platform/core/Folders.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Device.h"
#include "platform/qt/MenuBar.h"
#include "shared/settings/SettingsStore.h"

#include <benchmark/benchmark.h>


#include <filesystem>
#include <memory>
#include <vector>
#include <unistd.h>

namespace {

using namespace mx;
using currency::CurrencyScreen;

using mx::bench::Pump;

// The delivered files beside the program, the user's copy in a folder of the benchmark's own.
class BenchFolders : public platform::Folders {
 public:
  BenchFolders() : root_(std::filesystem::temp_directory_path() / ("mx-currency-ui-bench-" + std::to_string(getpid()))) {}
  ~BenchFolders() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::filesystem::path ApplicationData(bool create) override {
    if (create) std::filesystem::create_directories(root_);
    return root_;
  }
  std::filesystem::path ProgramFolder() override { return std::filesystem::path(MX_SOURCE_DIR) / "data"; }

 private:
  std::filesystem::path root_;
};

// The services of the runs: the folders above and the system's clock.
class CurrencyServices : public bench::BenchSetUp {
 private:
  BenchFolders folders_;
  platform::SystemClock clock_;
  platform::ScopedCoreServices services_{{.folders = &folders_, .clock = &clock_}};
};

template <class Screen>
void OpenToFirstPaint(benchmark::State& state) {
  Settings() = SettingsStore{};
  bench::OpenToFirstPaint(state, &bench::OpenedScreen<Screen>, [](Screen&) { return true; }, "");
}

void BM_CurrencyScreenOpenToFirstPaint(benchmark::State& state) {
  OpenToFirstPaint<CurrencyScreen>(state);
}
void BM_UnitScreenOpenToFirstPaint(benchmark::State& state) { OpenToFirstPaint<units::UnitScreen>(state); }

// The rates information screen with the defaults' four weeks drawn.
void BM_RatesInformationOpenToFirstPaint(benchmark::State& state) {
  Settings() = SettingsStore{};
  platform::DateTime date;
  std::vector<currency::RatesWeek> weeks;
  {
    platform::Device device;
    device.show();
    CurrencyScreen screen;
    screen.Open();
    date = screen.Store().Date();
    weeks = screen.TargetWeeks();
    screen.Close();
    Pump();
  }
  bench::OpenToFirstPaint(
      state,
      [&] {
        auto info = std::make_unique<currency::RatesInfoScreen>(date, weeks);
        info->Open();
        return info;
      },
      [](currency::RatesInfoScreen& info) { return info.Weeks().size() == 4; }, "the rates information has no weeks");
}

void BM_CurrencyConvertToRepainted(benchmark::State& state) {
  Settings() = SettingsStore{};
  platform::Device device;
  device.show();
  CurrencyScreen screen;
  screen.Open();
  Pump();
  screen.SetItemText(CurrencyScreen::kAmountField, u"12.5");
  platform::MenuBar& bar = *screen.Bar();
  for (auto _ : state) {
    screen.SetItemText(CurrencyScreen::ResultField(4), u"");
    Pump();
    const double seconds = bench::SecondsToRepainted([&bar] { bar.PressButton(0); });
    if (screen.ItemText(CurrencyScreen::ResultField(4)).empty()) {
      state.SkipWithError("Convert left the results empty");
      break;
    }
    state.SetIterationTime(seconds);
  }
  screen.Close();
}


constexpr int kRepetitions = 15;

BENCHMARK(BM_CurrencyScreenOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnitScreenOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_RatesInformationOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_CurrencyConvertToRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

namespace mx::bench {

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return std::make_unique<CurrencyServices>(); }

}  // namespace mx::bench
