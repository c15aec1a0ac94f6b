// Opening each reference screen to its first paint, the wait a user feels after choosing it in
// the References list, with the data file delivered with the program and with a stress file of
// 25,000 lines of its format. Goal: each within one frame (16 ms), median.
//
// The stress files put every line where the screen shows it at once: the dialing and country
// codes list every line; the city area codes and emergency numbers have one group, so that the
// first one shown holds all 25,000 entries; the sales tax screen's first sheet, Canada, has
// 25,000 rows. Their lines come in the order the screens show them, as the delivered files do;
// the city and emergency files come once more shuffled, which their sorted lists must put right.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "bench/common/ScreenBench.h"
#include "bench/common/StressText.h"
#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/SalesTaxScreen.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Device.h"

#include <benchmark/benchmark.h>


#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace mx;

constexpr int kLines = 25000;

class DataFolder : public platform::Folders {
 public:
  std::filesystem::path ApplicationData(bool) override { return folder / "user"; }
  std::filesystem::path ProgramFolder() override { return folder; }
  std::filesystem::path folder = MX_STAGE_DIR;
};
DataFolder g_data;
std::filesystem::path g_stressFolder;
std::filesystem::path g_shuffledFolder;

using mx::bench::Number;
using mx::bench::Utf16Le;

// Names in the order of the lines ("Place 00042"), or in none: the letters of a scrambled
// number.
std::u16string OrderedName(int i) {
  std::u16string number = Number(i);
  return u"Place " + std::u16string(5 - number.size(), u'0') + number;
}

std::u16string ScrambledName(int i) {
  unsigned n = static_cast<unsigned>(i) * 2654435761u;
  std::u16string name;
  for (int k = 0; k < 6; ++k, n /= 26) name.push_back(static_cast<char16_t>((k == 0 ? u'A' : u'a') + n % 26));
  return name + u" " + Number(i);
}

std::u16string Padded(std::u16string text, std::size_t width) {
  text.resize(width, u' ');
  return text;
}

void Write(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The grouped files of one group, with the names given.
void WriteGroupedFiles(const std::filesystem::path& folder, std::u16string (*name)(int)) {
  std::u16string cities, emergency;
  for (int i = 0; i < kLines; ++i) {
    cities += name(i) + u"\tAlabama\t" + Number(200 + i % 800) + u"\r\n";
    emergency += u"Freedonia\t" + name(i) + u"\tAmbulance\t" + Number(100 + i % 900) + u"\r\n";
  }
  Write(folder, "CityArea.dat", Utf16Le(cities));
  Write(folder, "EmerNums.dat", Utf16Le(emergency));
}

void WriteStressFiles() {
  const std::filesystem::path top =
      std::filesystem::temp_directory_path() / ("mx_refs_ui_bench." + std::to_string(getpid()));
  g_stressFolder = top / "in-order";
  g_shuffledFolder = top / "shuffled";
  std::filesystem::create_directories(g_stressFolder);
  std::filesystem::create_directories(g_shuffledFolder);
  std::u16string countries, abbreviations;
  std::string canada = "Province\tTax\tProvincial\tTotal\r\n";
  for (int i = 0; i < kLines; ++i) {
    countries += Padded(OrderedName(i), 41) + Number(1 + i % 999) + u"-" + Number(i % 100) + u"\r\n";
    abbreviations += Padded(OrderedName(i), 50) + u"X" + Number(i % 100) + u"\r\n";
    canada += "Province " + std::to_string(i) + "\tGST\t" + std::to_string(i % 10) + "%\t" + std::to_string(5 + i % 10) + "%\r\n";
  }
  Write(g_stressFolder, "Countries.dat", Utf16Le(countries));
  Write(g_stressFolder, "CountryAbbr.dat", Utf16Le(abbreviations));
  Write(g_stressFolder, "CanVat.dat", canada);
  WriteGroupedFiles(g_stressFolder, &OrderedName);
  WriteGroupedFiles(g_shuffledFolder, &ScrambledName);
}

// From constructing the screen to its first paint, with the data of the folder.
template <class Screen>
void OpenToFirstPaint(benchmark::State& state, const std::filesystem::path& folder, int expectedRows) {
  g_data.folder = folder;
  bench::OpenToFirstPaint(
      state, &bench::OpenedScreen<Screen>,
      [expectedRows](Screen& screen) { return screen.ListView()->ItemCount() == expectedRows; },
      "the list does not show the rows of the file");
}

// The data folder of the runs, and the stress files written before them and removed after.
class StressFiles : public bench::BenchSetUp {
 public:
  StressFiles() { WriteStressFiles(); }
  ~StressFiles() override { std::filesystem::remove_all(g_stressFolder.parent_path()); }

 private:
  platform::ScopedCoreServices services_{{.folders = &g_data}};
};

template <class Screen, int shippedRows>
void BM_Shipped(benchmark::State& state) {
  OpenToFirstPaint<Screen>(state, MX_STAGE_DIR, shippedRows);
}

template <class Screen>
void BM_Stress(benchmark::State& state) {
  OpenToFirstPaint<Screen>(state, g_stressFolder, kLines);
}

template <class Screen>
void BM_Shuffled(benchmark::State& state) {
  OpenToFirstPaint<Screen>(state, g_shuffledFolder, kLines);
}

constexpr int kRepetitions = 15;

#define MX_SCREEN_BENCH(fn)                                                                              \
  BENCHMARK(fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true)

MX_SCREEN_BENCH((BM_Shipped<refs::DialingCodesScreen, 248>))->Name("DialingCodes/shipped");
MX_SCREEN_BENCH(BM_Stress<refs::DialingCodesScreen>)->Name("DialingCodes/25000");
MX_SCREEN_BENCH((BM_Shipped<refs::CityAreaCodesScreen, 30>))->Name("CityAreaCodes/shipped");
MX_SCREEN_BENCH(BM_Stress<refs::CityAreaCodesScreen>)->Name("CityAreaCodes/25000");
MX_SCREEN_BENCH(BM_Shuffled<refs::CityAreaCodesScreen>)->Name("CityAreaCodes/25000-shuffled");
MX_SCREEN_BENCH((BM_Shipped<refs::EmergencyNumbersScreen, 1>))->Name("EmergencyNumbers/shipped");
MX_SCREEN_BENCH(BM_Stress<refs::EmergencyNumbersScreen>)->Name("EmergencyNumbers/25000");
MX_SCREEN_BENCH(BM_Shuffled<refs::EmergencyNumbersScreen>)->Name("EmergencyNumbers/25000-shuffled");
MX_SCREEN_BENCH((BM_Shipped<refs::CountryCodesScreen, 249>))->Name("CountryCodes/shipped");
MX_SCREEN_BENCH(BM_Stress<refs::CountryCodesScreen>)->Name("CountryCodes/25000");
MX_SCREEN_BENCH((BM_Shipped<refs::SalesTaxScreen, 13>))->Name("SalesTax/shipped");
MX_SCREEN_BENCH(BM_Stress<refs::SalesTaxScreen>)->Name("SalesTax/25000");

}  // namespace

namespace mx::bench {

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return std::make_unique<StressFiles>(); }

}  // namespace mx::bench
