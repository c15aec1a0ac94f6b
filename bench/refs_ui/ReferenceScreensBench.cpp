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

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QPainter>
#include <QTreeView>


#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

// The emergency numbers' floor: the least Qt does to show what the screen shows of the file,
// from its reading to the first paint. The file read whole and split at its line ends and
// tabs; its countries (consecutive in the file) in a stock combo box in the file's order; the
// first country's places, services and numbers in a bare three-column tree view (a model of
// pieces of the read text, a delegate that only draws the text); on a window of the device
// screen's size. The widgets are made in the time, as the screen makes its controls.
class SplitRows : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(cells.size()); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const QStringView cell = cells[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    return QString::fromRawData(cell.data(), cell.size());
  }
  QString text;
  std::vector<std::array<QStringView, 3>> cells;
};

class BareTextDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, option.fontMetrics.height() + 2};
  }
};

struct BareEmergencyNumbers {
  explicit BareEmergencyNumbers(QWidget& host) : countries(&host), numbers(&host) {}
  QComboBox countries;
  SplitRows rows;
  BareTextDelegate paint;
  QTreeView numbers;
};

std::unique_ptr<BareEmergencyNumbers> ShowEmergencyFileBare(QWidget& host) {
  auto shown = std::make_unique<BareEmergencyNumbers>(host);
  std::ifstream in(std::filesystem::path(MX_STAGE_DIR) / "EmerNums.dat", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SplitRows& rows = shown->rows;
  rows.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()) + 1,
                                 static_cast<qsizetype>(bytes.size() / 2) - 1);
  QStringList names;
  for (const QStringView line : QStringView(rows.text).tokenize(u"\r\n", Qt::SkipEmptyParts)) {
    const qsizetype first = line.indexOf(u'\t');
    const QStringView country = line.left(first);
    if (names.isEmpty() || names.back() != country) names.append(country.toString());
    if (names.size() > 1) continue;
    std::array<QStringView, 3> cells;
    std::size_t column = 0;
    for (const QStringView cell : line.mid(first + 1).tokenize(u'\t')) {
      if (column < cells.size()) cells[column++] = cell;
    }
    rows.cells.push_back(cells);
  }
  const int width = host.width();
  shown->countries.addItems(names);
  shown->countries.setGeometry(0, 40, width, 22);
  QTreeView& numbers = shown->numbers;
  numbers.setHeaderHidden(true);
  numbers.setRootIsDecorated(false);
  numbers.setUniformRowHeights(true);
  numbers.setItemDelegate(&shown->paint);
  numbers.setModel(&rows);
  for (int column = 0; column < 3; ++column) numbers.setColumnWidth(column, width / 3);
  numbers.setGeometry(0, 64, width, host.height() - 64);
  shown->countries.show();
  numbers.show();
  return shown;
}

void BM_EmergencyNumbersFloor(benchmark::State& state) {
  QWidget host;
  host.resize(platform::Device().size());
  host.show();
  bench::Pump();
  for (auto _ : state) {
    {
      std::unique_ptr<BareEmergencyNumbers> shown;
      state.SetIterationTime(bench::SecondsToRepainted([&] { shown = ShowEmergencyFileBare(host); }));
      if (shown->rows.rowCount({}) != 1) {
        state.SkipWithError("the floor does not show the first country's row");
        break;
      }
    }
    bench::Pump();
  }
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
MX_SCREEN_BENCH(BM_EmergencyNumbersFloor)->Name("EmergencyNumbers/floor");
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
