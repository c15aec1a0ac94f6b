// The home screen's find list over every name the program holds (every unit, currency, country,
// calculator, reference sheet and row of a reference table): making its table from the tables and
// the data files, once when the find list opens, and answering one key, each prefix of words a
// user types as they type it. Goal: a key within one frame (16 ms), median; the table made within one frame too.

#include "app/screens/FindEntries.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace mx;

class StageFolder : public platform::Folders {
 public:
  std::filesystem::path ApplicationData(bool) override { return std::filesystem::path(MX_STAGE_DIR) / "user"; }
  std::filesystem::path ProgramFolder() override { return MX_STAGE_DIR; }
};

// Words as users type them: short and common (many matches), long, and one matching nothing.
constexpr std::u16string_view kTyped[] = {u"inch",    u"japan",  u"jpy",      u"e",       u"kilometres per hour",
                                          u"humidex", u"united", u"springfield", u"teaspoon", u"zzzz"};

void BM_MakeTable(benchmark::State& state) {
  StageFolder folder;
  platform::ScopedCoreServices services{{.folders = &folder}};
  std::size_t entries = 0;
  for (auto _ : state) {
    const FindTable table = ProgramFindTable();
    entries = table.Entries().size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}

void BM_EachKey(benchmark::State& state) {
  StageFolder folder;
  platform::ScopedCoreServices services{{.folders = &folder}};
  const FindTable table = ProgramFindTable();
  std::vector<std::u16string_view> keys;  // every prefix of every word
  for (std::u16string_view word : kTyped)
    for (std::size_t n = 1; n <= word.size(); ++n) keys.push_back(word.substr(0, n));
  const FindPreferences preferences{{u"unit:Length:in", u"currency:EUR"},
                                    {u"unit:Length:cm", u"unit:Mass:kg", u"currency:JPY", u"country:Japan"}};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto matches = table.Matches(keys[i++ % keys.size()], preferences);
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["entries"] = static_cast<double>(table.Entries().size());
}

// The first key of a word, the one that matches most: each letter on its own.
void BM_FirstKey(benchmark::State& state) {
  StageFolder folder;
  platform::ScopedCoreServices services{{.folders = &folder}};
  const FindTable table = ProgramFindTable();
  std::size_t letter = 0, matches = 0;
  for (auto _ : state) {
    const char16_t typed[] = {static_cast<char16_t>(u'a' + letter++ % 26), u'\0'};
    const auto found = table.Matches(typed, {});
    matches = std::max(matches, found.size());
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["most matches"] = static_cast<double>(matches);
}

BENCHMARK(BM_MakeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EachKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
