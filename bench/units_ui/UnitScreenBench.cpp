// The two waits a user of the unit screen feels, each to fit in one frame (16 ms):
//  - from the tap on Convert (its press and release) to the last repaint it posted, the To
//    field's text among them, beside its floor: a bare Qt button and two line edits on a plain
//    window of the same size, whose click does the same text work (read the From text, convert,
//    format, set the To text and give the From field the focus back), and whose button, as the
//    screen's, takes no focus on a tap;
//  - from opening the unit list of the largest category, Flow Rate (Volume) with 36 units, to
//    its first paint.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "bench/common/ScreenBench.h"

#include "units/UnitCategory.h"
#include "units/ui/UnitByName.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitScreen.h"

#include "platform/qt/Device.h"
#include "shared/numbers/NumberText.h"
#include "screenparts/ScreenServices.h"
#include "shared/settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace {

using namespace mx;

constexpr int kLength = 2;
constexpr int kFlowRateVolume = 14;

using mx::bench::Pump;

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

// The device screen's size and where the screen has its From field, To field and Convert.
struct ScreenItems {
  QSize device;
  QRect from, to, convert;
};

ScreenItems LengthScreenItems() {
  using S = units::UnitScreen;
  const OpenLengthScreen open;
  return {open.device.size(), open.screen.ItemRect(S::kFromField), open.screen.ItemRect(S::kToField),
          open.screen.ItemRect(S::kConvert)};
}

// The floor: the same conversion behind a bare QPushButton between two QLineEdits, each of the
// size and at the place of the screen's.
struct BareQtConverter {
  BareQtConverter() : length(units::CreateUnitCategory(kLength)) {
    const ScreenItems items = LengthScreenItems();
    window.resize(items.device);
    from.setGeometry(items.from);
    to.setGeometry(items.to);
    button.setGeometry(items.convert);
    button.setFocusPolicy(Qt::TabFocus);
    from.setText(QStringLiteral("12.5"));
    QObject::connect(&button, &QPushButton::clicked, &window, [this] {
      const std::u16string text = from.text().toStdU16String();
      const double value = ParseNumber(std::u16string_view(text).substr(0, 63));
      const std::u16string result = FormatResult(length->Convert(value, meters, feet), CurrentDisplayOptions());
      to.setText(QString::fromStdU16String(result));
      from.setFocus();
    });
    window.show();
    Pump();
  }

  std::unique_ptr<units::UnitCategory> length;
  const int meters = units::FindUnit(*length, u"m");
  const int feet = units::FindUnit(*length, u"ft");
  QWidget window;
  QLineEdit from{&window};
  QLineEdit to{&window};
  QPushButton button{QStringLiteral("Convert"), &window};
};

template <class Screen>
void ConvertTapToRepainted(benchmark::State& state, Screen& open, QWidget* convert, QLineEdit* to) {
  for (auto _ : state) {
    to->clear();
    Pump();
    const double seconds = bench::SecondsToRepainted(
        [&] { QTest::mouseClick(convert, Qt::LeftButton, {}, convert->rect().center()); });
    if (to->text().isEmpty()) {
      state.SkipWithError("Convert left the To field empty");
      break;
    }
    state.SetIterationTime(seconds);
  }
  benchmark::DoNotOptimize(&open);
}

void BM_ConvertTapToRepainted(benchmark::State& state) {
  OpenLengthScreen open;
  ConvertTapToRepainted(state, open, open.convert, open.to);
}
void BM_BareQtConvertToRepainted(benchmark::State& state) {
  BareQtConverter floor;
  ConvertTapToRepainted(state, floor, &floor.button, &floor.to);
}

void BM_LargestUnitListOpenToFirstPaint(benchmark::State& state) {
  Settings() = SettingsStore{};
  const auto flow = units::CreateUnitCategory(kFlowRateVolume);
  const auto open = [&] {
    auto list = std::make_unique<units::UnitListScreen>(*flow, flow->UnitCount() - 1);
    list->Open();
    return list;
  };
  bench::OpenToFirstPaint(state, open, [](units::UnitListScreen&) { return true; }, "");
}

constexpr int kRepetitions = 15;

BENCHMARK(BM_ConvertTapToRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareQtConvertToRepainted)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LargestUnitListOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

namespace mx::bench {

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return nullptr; }

}  // namespace mx::bench
