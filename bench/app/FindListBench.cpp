// The find list on the device screen answering a key: from the field's new text, through the
// matching and the list filled anew, to the last repaint, over every name the program holds.
// Each prefix of words a user types as they type them, and each letter alone, the first key of
// a word, which matches the most. Goal: every key within one frame (16 ms).

#include "app/screens/FindEntries.h"
#include "app/screens/FindScreen.h"
#include "bench/common/ScreenBench.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Device.h"
#include "screenparts/SharedIds.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mx::bench {
namespace {

class StageFolder : public platform::Folders {
 public:
  std::filesystem::path ApplicationData(bool) override { return std::filesystem::path(MX_STAGE_DIR) / "user"; }
  std::filesystem::path ProgramFolder() override { return MX_STAGE_DIR; }
};

class StagedData : public BenchSetUp {
 public:
  StagedData() : services_({.folders = &folder_}) {}

 private:
  StageFolder folder_;
  platform::ScopedCoreServices services_;
};

std::vector<std::u16string> Prefixes(std::initializer_list<std::u16string_view> words) {
  std::vector<std::u16string> keys;
  for (std::u16string_view word : words)
    for (std::size_t n = 1; n <= word.size(); ++n) keys.emplace_back(word.substr(0, n));
  return keys;
}

std::vector<std::u16string> Letters() {
  std::vector<std::u16string> keys;
  for (char16_t c = u'a'; c <= u'z'; ++c) keys.emplace_back(1, c);
  return keys;
}

// The field's text set as a key would change it; the list must show what the table finds.
void TypeEachKey(benchmark::State& state, const std::vector<std::u16string>& keys) {
  platform::Device device;
  device.show();
  const FindTable table = ProgramFindTable();
  FindScreen find(table, {}, u"");
  find.Open();
  Pump();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::u16string& typed = keys[i++ % keys.size()];
    const double seconds = SecondsToRepainted([&] { find.SetItemText(FindScreen::kField, typed); });
    if (find.List(res::kControlList)->ItemCount() != static_cast<int>(table.Matches(typed, {}).size())) {
      state.SkipWithError("the list shows other rows than the table finds");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["entries"] = static_cast<double>(table.Entries().size());
  find.Close();
}

void BM_TypedWords(benchmark::State& state) {
  TypeEachKey(state, Prefixes({u"inch", u"japan", u"jpy", u"kilometres per hour", u"humidex", u"united",
                               u"springfield", u"teaspoon", u"zzzz"}));
}

void BM_FirstLetter(benchmark::State& state) { TypeEachKey(state, Letters()); }

BENCHMARK(BM_TypedWords)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstLetter)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return std::make_unique<StagedData>(); }

}  // namespace mx::bench
