// A list view of 25,000 rows in two columns, as a reference screen opens one from a long file:
// the page opened, the list filled with redraw off and an item count hint, and its first paint.
// Goal: within one frame (16 ms), median. Beside it two floors, each a bare QTableView made,
// filled with the same texts and painted: on a plain model (a QString a cell, the stock
// delegate), and on a lean one that stores the texts in one buffer and paints them with a bare
// drawText, the least Qt does for it. Then the list's fill alone, in file order, and into a
// sorted list given the rows shuffled: 1,000, 10,000 and 100,000 of them, to show how it grows.
// Run on the offscreen platform at 96 dpi; each figure is the median of the repetitions.

#include "bench/common/ScreenBench.h"

#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/qt/Page.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace mx;
using Clock = std::chrono::steady_clock;

constexpr int kRows = 25000;
constexpr int kList = 1018;

constexpr res::ControlTemplate kControls[] = {
    {kList, res::ControlKind::ListView, 0, 0, 160, 161, u"",
     res::kNoHeader | res::kSingleSelection | res::kShowSelectionAlways},
};
constexpr res::DialogTemplate kDialog{907, u"Mensurix", u"Tahoma", 8, 160, 161, kControls};

struct Row {
  std::u16string name;
  std::u16string code;
};

// Names and codes of the lengths of a dialing code file's, in order.
std::vector<Row> RowsOf(int count) {
  std::vector<Row> made;
  made.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(100000 + i);
    made.push_back({u"Country or territory " + std::u16string(n.begin(), n.end()),
                    u"+" + std::u16string(n.begin() + 2, n.end())});
  }
  return made;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = RowsOf(kRows);
  return rows;
}

std::vector<Row> ShuffledRows(int count) {
  std::vector<Row> made = RowsOf(count);
  std::shuffle(made.begin(), made.end(), std::mt19937(12));
  return made;
}

using mx::bench::Pump;

void Fill(platform::ListViewControl& list, const std::vector<Row>& rows) {
  if (list.ColumnCount() == 0) {
    const int code = platform::ScaledX(60);
    list.InsertColumn(0, u"", list.width() - platform::VerticalScrollBarWidth() - code);
    list.InsertColumn(1, u"", code, platform::ColumnAlignment::Right);
  }
  list.SetRedraw(false);
  list.DeleteAllItems();
  list.SetItemCountHint(static_cast<int>(rows.size()));
  for (const Row& row : rows) {
    const int at = list.InsertItem(list.ItemCount(), row.name);
    list.SetItemText(at, 1, row.code);
  }
  list.SetRedraw(true);
}

void BM_ListViewOpenToFirstPaint(benchmark::State& state) {
  const auto open = [] {
    auto page = std::make_unique<platform::Page>(kDialog);
    page->Open();
    platform::ListViewControl* list = page->List(kList);
    Fill(*list, Rows());
    list->SelectItem(0);
    return page;
  };
  const auto shows = [](platform::Page& page) {
    const platform::ListViewControl* list = page.List(kList);
    return list->ItemCount() == kRows && list->ItemText(kRows - 1, 1) == Rows().back().code;
  };
  bench::OpenToFirstPaint(state, open, shows, "the list does not hold the rows");
}

// The floors' models: the rows' two texts, filled in one reset.
class TwoColumnTable : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

 protected:
  int rows_ = 0;
};

// A plain model: a vector of two strings a row.
class PlainTable : public TwoColumnTable {
 public:
  void Fill(const std::vector<Row>& rows) {
    beginResetModel();
    cells_.clear();
    cells_.reserve(rows.size());
    for (const Row& row : rows) cells_.push_back({platform::ToQString(row.name), platform::ToQString(row.code)});
    rows_ = static_cast<int>(cells_.size());
    endResetModel();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  }

 private:
  std::vector<std::array<QString, 2>> cells_;
};

// The size the list view takes on its page.
QSize ListSize() {
  platform::Device device;
  device.show();
  platform::Page page(kDialog);
  page.Open();
  const QSize size = page.List(kList)->size();
  page.Close();
  return size;
}

// The texts one after another in one buffer, each cell a piece of it.
class LeanTable : public TwoColumnTable {
 public:
  void Fill(const std::vector<Row>& rows) {
    beginResetModel();
    characters_.clear();
    cells_.clear();
    cells_.reserve(rows.size());
    for (const Row& row : rows) {
      const std::size_t name = characters_.size();
      characters_ += row.name;
      const std::size_t code = characters_.size();
      characters_ += row.code;
      cells_.push_back({{{name, row.name.size()}, {code, row.code.size()}}});
    }
    rows_ = static_cast<int>(cells_.size());
    endResetModel();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const auto [offset, length] = cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    return QString::fromRawData(reinterpret_cast<const QChar*>(characters_.data() + offset), static_cast<qsizetype>(length));
  }

 private:
  std::u16string characters_;
  std::vector<std::array<std::pair<std::size_t, std::size_t>, 2>> cells_;
};

class BareTextDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }
};

template <class Table>
void FloorToFirstPaint(benchmark::State& state, bool bareDelegate) {
  // A shown window of the list's size holds the view, as the device holds the page.
  QWidget host;
  host.resize(ListSize());
  host.show();
  Pump();
  const int code = platform::ScaledX(60);
  // What a run makes, made in its time.
  struct Made {
    Table model;
    BareTextDelegate bare;
    std::unique_ptr<QTableView> view;
  };
  for (auto _ : state) {
    {
      Made made;
      state.SetIterationTime(bench::SecondsToRepainted([&] {
        made.view = std::make_unique<QTableView>(&host);
        QTableView& view = *made.view;
        if (bareDelegate) view.setItemDelegate(&made.bare);
        view.setModel(&made.model);
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 2);
        view.setShowGrid(false);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setGeometry(host.rect());
        view.setColumnWidth(0, host.width() - platform::VerticalScrollBarWidth() - code);
        view.setColumnWidth(1, code);
        made.model.Fill(Rows());
        view.selectRow(0);
        view.show();
      }));
    }
    Pump();
  }
}

void BM_FloorPlainTableToFirstPaint(benchmark::State& state) { FloorToFirstPaint<PlainTable>(state, false); }
void BM_FloorLeanTableToFirstPaint(benchmark::State& state) { FloorToFirstPaint<LeanTable>(state, true); }

void FillOnly(benchmark::State& state, const std::vector<Row>& rows, bool sorted) {
  const std::u16string first = std::min_element(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; })->name;
  platform::Device device;
  device.show();
  platform::Page page(kDialog);
  page.Open();
  Pump();
  platform::ListViewControl* list = page.List(kList);
  list->SetSorted(sorted);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Fill(*list, rows);
    const Clock::time_point end = Clock::now();
    if (sorted && list->ItemText(0) != first) {
      state.SkipWithError("the sorted list is out of order");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    Pump();
  }
  page.Close();
}

void BM_ListViewFillInFileOrder(benchmark::State& state) { FillOnly(state, Rows(), false); }
void BM_SortedListViewFillShuffled(benchmark::State& state) {
  FillOnly(state, ShuffledRows(static_cast<int>(state.range(0))), true);
}

constexpr int kRepetitions = 15;

BENCHMARK(BM_ListViewOpenToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorPlainTableToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorLeanTableToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListViewFillInFileOrder)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_SortedListViewFillShuffled)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

namespace mx::bench {

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return nullptr; }

}  // namespace mx::bench
