// What a user of the second half's reference screens waits for, each to fit in one frame (16 ms):
//  - from the tap that opens a screen (the screen made, its file read, its list filled) to its
//    first paint, with the file delivered with the program and with a stress file of 25,000
//    lines of the same format (the clothing sizes read no file: their built-in sheets);
//  - a screen of picture rows painted again after a scroll by a screenful, on the care labels
//    and the socket gallery, pictures drawn and text wrapped.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "bench/common/ScreenBench.h"
#include "refs/ui/CountryCardPage.h"
#include "refs/ui/CountryCardScreen.h"

#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/TableSheetScreens.h"
#include "refs/ui/VoltagesScreen.h"

#include "platform/core/Calendar.h"
#include "platform/core/Folders.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Device.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace mx;
namespace fs = std::filesystem;

constexpr int kStressLines = 25000;

// The data folder of the screens: the staged one, or the stress files' own.
class BenchFolders : public platform::Folders {
 public:
  fs::path ApplicationData(bool) override { return fs::temp_directory_path(); }
  fs::path ProgramFolder() override { return programFolder; }
  fs::path programFolder = MX_STAGE_DIR;
};

BenchFolders& Folders() {
  static BenchFolders folders;
  return folders;
}

using mx::bench::Pump;

// Where the stress files were written, once the first benchmark that reads them ran.
fs::path writtenStressFolder;

// 25,000 lines of each format, in an ANSI text, with the picture libraries beside them.
fs::path StressFolder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("mx-refs-ui-bench-" + std::to_string(getpid()));
    fs::create_directories(made);
    const auto write = [&](const char* name, const std::function<std::string(int)>& line) {
      std::ofstream out(made / name, std::ios::binary);
      for (int i = 0; i < kStressLines; ++i) out << line(i) << "\r\n";
    };
    const auto n = [](int i) { return std::to_string(i); };
    // A heading every 5,000 lines, labels with one or two pictures between them.
    write("wLabels.dat", [&](int i) {
      if (i % 5000 == 0) return "  " + n(i / 5000) + "  0Category " + n(i / 5000);
      return std::string(i % 3 == 0 ? "152155" : "101  0") + "Label " + n(i) + " with a text long enough to wrap";
    });
    write("VoltPlugs.dat", [&](int i) {
      return i == 0 ? std::string("Country\tVoltage\tFreq.\tSockets") : "Country " + n(i) + "\t230 V\t50 Hz\tC, F";
    });
    write("LargeNum.dat", [&](int i) {
      return i == 0 ? std::string("Name\tShort scale\tLong scale") : "number " + n(i) + "\t10^" + n(i) + "\t10^" + n(2 * i);
    });
    write("WedAnni.dat", [&](int i) {
      return i == 0 ? std::string("Year\tTraditional\tModern") : n(i) + "th\tGift " + n(i) + "\tModern " + n(i);
    });
    write("MetricCook.dat", [&](int i) {
      return i == 0 ? std::string("Measure\tSymbol\tmL") : "Measure " + n(i) + "\tm" + n(i) + "\t" + n(i);
    });
    write("ScrRes.dat", [&](int i) {
      return i == 0 ? std::string("Standard\tResolution\tAspect") : "Mode " + n(i) + "\t" + n(i) + " x " + n(i) + "\t4:3";
    });
    write("hdtvsys.dat", [&](int i) {
      return i == 0 ? std::string("Format\tPicture") : n(i) + "p\t" + n(i) + " x " + n(i) + " progressive";
    });
    write("WireGauges.dat", [&](int i) {
      return i == 0 ? std::string("AWG\tDia. (in)\tDia. (mm)") : n(i) + "\t0." + n(i) + "\t1." + n(i);
    });
    for (const char* library : {"wLabels.dll", "wPlugs.dll"}) {
      fs::copy_file(fs::path(MX_STAGE_DIR) / library, made / library, fs::copy_options::overwrite_existing);
    }
    writtenStressFolder = made;
    return made;
  }();
  return folder;
}

using MakeScreen = std::function<std::unique_ptr<refs::ReferenceScreen>()>;

// From making the screen to its first paint; the list must hold at least `rows` rows.
void OpenToFirstPaint(benchmark::State& state, const MakeScreen& make, bool stress, int rows) {
  Folders().programFolder = stress ? StressFolder() : fs::path(MX_STAGE_DIR);
  const auto open = [&make] {
    std::unique_ptr<refs::ReferenceScreen> screen = make();
    screen->Open();
    return screen;
  };
  bench::OpenToFirstPaint(
      state, open, [rows](refs::ReferenceScreen& screen) { return screen.ListView()->ItemCount() >= rows; },
      "the list does not hold the file's rows");
}

template <class Screen>
MakeScreen Made() {
  return [] { return std::make_unique<Screen>(); };
}
template <const refs::TableSheetScreenRow& row>
MakeScreen MadeTableSheets() {
  return [] { return std::make_unique<refs::TableSheetScreen>(row); };
}

// The rows a stress file gives: every line but the headings (the care labels' five too).
constexpr int kStressRows = kStressLines - 5;

#define MX_OPEN_BENCH(Name, make, shippedRows)                                                  \
  void BM_##Name##Shipped(benchmark::State& state) { OpenToFirstPaint(state, make, false, shippedRows); } \
  void BM_##Name##Stress(benchmark::State& state) { OpenToFirstPaint(state, make, true, kStressRows); }

MX_OPEN_BENCH(CareLabels, Made<refs::CareLabelsScreen>(), 44)
MX_OPEN_BENCH(Voltages, Made<refs::VoltagesScreen>(), 156)
MX_OPEN_BENCH(LargeNumbers, Made<refs::LargeNumbersScreen>(), 26)
MX_OPEN_BENCH(Anniversaries, Made<refs::AnniversariesScreen>(), 24)
MX_OPEN_BENCH(DisplayStandards, MadeTableSheets<refs::kDisplayStandardsScreen>(), 26)
MX_OPEN_BENCH(HdtvDvd, MadeTableSheets<refs::kHdtvDvdScreen>(), 9)
MX_OPEN_BENCH(WireGauges, MadeTableSheets<refs::kWireGaugesScreen>(), 44)
MX_OPEN_BENCH(CookingUnits, MadeTableSheets<refs::kCookingUnitsScreen>(), 9)

void BM_ClothingSizesBuiltIn(benchmark::State& state) {
  OpenToFirstPaint(state, Made<refs::ClothingSizesScreen>(), false, 13);
}

// The country card: its list of countries (the join of every data file read with it), and one
// card from the join the list holds, as a tap on France opens it (its rates read and converted).
void BM_CountryCardList(benchmark::State& state) { OpenToFirstPaint(state, Made<refs::CountryCardScreen>(), false, 251); }
void BM_CountryCardOfFrance(benchmark::State& state) {
  Folders().programFolder = MX_STAGE_DIR;
  const refs::CountryJoin join = refs::CountryJoin::Read();
  const refs::CountryCard* france = join.Find(u"France");
  OpenToFirstPaint(state, [france] { return std::make_unique<refs::CountryCardPage>(*france); }, false, 15);
}

// A scroll by a screenful, down the list and round, to the picture rows repainted.
void RepaintAfterScroll(benchmark::State& state, platform::ListViewControl& list) {
  QScrollBar* bar = list.verticalScrollBar();
  for (auto _ : state) {
    const int next = bar->value() + bar->pageStep();
    state.SetIterationTime(bench::SecondsToRepainted([&] { bar->setValue(next > bar->maximum() ? 0 : next); }));
  }
}

// The screen opened with the shipped data; the picture list it returns is scrolled and painted.
template <class Screen>
void RepaintPictureRows(benchmark::State& state,
                        platform::ListViewControl* (*showPictures)(Screen& screen)) {
  Folders().programFolder = MX_STAGE_DIR;
  platform::Device device;
  device.show();
  Screen screen;
  screen.Open();
  platform::ListViewControl* list = showPictures(screen);
  Pump();
  if (!screen.Pictures().Library()) state.SkipWithError("no picture library");
  RepaintAfterScroll(state, *list);
  screen.Close();
}

void BM_CareLabelRowsRepaint(benchmark::State& state) {
  RepaintPictureRows<refs::CareLabelsScreen>(state, [](refs::CareLabelsScreen& screen) { return screen.ListView(); });
}

// The gallery's view, as the combo box shows it.
void BM_SocketRowsRepaint(benchmark::State& state) {
  RepaintPictureRows<refs::VoltagesScreen>(state, [](refs::VoltagesScreen& screen) {
    screen.ShowItem(res::kControlList, false);
    screen.ShowItem(refs::SocketListIds::kSockets, true);
    return screen.SocketList();
  });
}

constexpr int kRepetitions = 15;

#define MX_REGISTER(Name)                                                                                \
  BENCHMARK(BM_##Name)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)       \
      ->ReportAggregatesOnly(true)

MX_REGISTER(CareLabelsShipped);
MX_REGISTER(CareLabelsStress);
MX_REGISTER(VoltagesShipped);
MX_REGISTER(VoltagesStress);
MX_REGISTER(ClothingSizesBuiltIn);
MX_REGISTER(CookingUnitsShipped);
MX_REGISTER(CookingUnitsStress);
MX_REGISTER(LargeNumbersShipped);
MX_REGISTER(LargeNumbersStress);
MX_REGISTER(DisplayStandardsShipped);
MX_REGISTER(DisplayStandardsStress);
MX_REGISTER(HdtvDvdShipped);
MX_REGISTER(HdtvDvdStress);
MX_REGISTER(WireGaugesShipped);
MX_REGISTER(WireGaugesStress);
MX_REGISTER(AnniversariesShipped);
MX_REGISTER(AnniversariesStress);
MX_REGISTER(CountryCardList);
MX_REGISTER(CountryCardOfFrance);
MX_REGISTER(CareLabelRowsRepaint);
MX_REGISTER(SocketRowsRepaint);

}  // namespace

namespace mx::bench {
namespace {

// The data folder of the runs; the stress files, written on first use, are removed after them.
class StressFiles : public BenchSetUp {
 public:
  ~StressFiles() override {
    std::error_code ignored;
    if (!writtenStressFolder.empty()) fs::remove_all(writtenStressFolder, ignored);
  }

 private:
  platform::SystemClock clock_;  // the country card dates its rates
  platform::ScopedCoreServices services_{{.folders = &Folders(), .clock = &clock_}};
};

}  // namespace

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return std::make_unique<StressFiles>(); }

}  // namespace mx::bench
