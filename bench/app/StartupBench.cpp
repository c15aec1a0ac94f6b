// Start-up to the first painted home screen and exit, side by side with the floor (a bare Qt
// Widgets window showing one list of eight rows), both on the offscreen platform.
//
// Every round makes a fresh HOME for each of the two programs and starts each twice there: the
// first run finds no settings, the later run finds what the first one left. The four starts of a
// round are interleaved, and every other round the floor goes first, so that the machine's load
// falls on both alike. Reported: the median wall time of each series with its spread (the
// interquartile range as a share of the median), the median peak resident memory, and the
// program's ratios to the floor. BM_StartupInstructions counts the instructions of the same four
// starts under callgrind (it needs valgrind).

#include "bench/common/ProgramRuns.h"

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Program {
  const char* name;
  const char* path;
  int exitCode;  // what a normal run ends with
};

constexpr Program kFloor{"floor", MX_FLOOR_PATH, 0};
constexpr Program kMensurix{"program", MX_PROGRAM_PATH, 1};

using namespace mx::bench;

std::vector<std::string> ChildEnvironment(const fs::path& home) {
  return EnvironmentIn(home, {{"QT_QPA_PLATFORM", "offscreen"}, {"MX_QUIT_AFTER_FIRST_PAINT", "1"}});
}

Run StartOnce(const Program& program, const fs::path& home) {
  return Spawn({program.path}, ChildEnvironment(home), "/dev/null");
}

// The instructions callgrind counted for one start, or nothing when it could not be run.
std::optional<double> InstructionsOfOneStart(const Program& program, const fs::path& home) {
  return InstructionsOfOneRun({program.path}, ChildEnvironment(home), home, program.exitCode);
}

struct Series {
  std::vector<double> seconds;
  std::vector<double> peakMiB;
};

// The two runs of a program in a home of its own: first, then later.
using Starts = std::map<std::string, Series>;

bool StartBoth(benchmark::State& state, bool floorFirst, Starts& starts) {
  const FreshHome floorHome, programHome;
  const Program* order[] = {&kMensurix, &kFloor};
  if (floorFirst) std::swap(order[0], order[1]);
  for (const char* run : {"first", "later"}) {
    for (const Program* program : order) {
      const Run result = StartOnce(*program, program == &kFloor ? floorHome.path() : programHome.path());
      if (result.exitCode != program->exitCode) {
        state.SkipWithError((std::string(program->name) + " ended with " + std::to_string(result.exitCode)).c_str());
        return false;
      }
      Series& series = starts[std::string(program->name) + "_" + run];
      series.seconds.push_back(result.seconds);
      series.peakMiB.push_back(result.peakMiB);
    }
  }
  return true;
}

void BM_StartupSideBySide(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  Starts starts;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      if (!StartBoth(state, round % 2 == 1, starts)) return;
    }
  }
  for (const auto& [name, series] : starts) {
    state.counters[name + "_ms"] = 1000 * Median(series.seconds);
    state.counters[name + "_spread_%"] = Spread(series.seconds);
    state.counters[name + "_peak_MiB"] = Median(series.peakMiB);
  }
  for (const char* run : {"first", "later"}) {
    const std::string r = run;
    state.counters[r + "_time_ratio"] = Median(starts["program_" + r].seconds) / Median(starts["floor_" + r].seconds);
    state.counters[r + "_peak_ratio"] = Median(starts["program_" + r].peakMiB) / Median(starts["floor_" + r].peakMiB);
  }
}

void BM_StartupInstructions(benchmark::State& state) {
  std::map<std::string, std::vector<double>> counts;
  for (auto _ : state) {
    const FreshHome floorHome, programHome;
    for (const char* run : {"first", "later"}) {
      for (const Program* program : {&kFloor, &kMensurix}) {
        const std::optional<double> count =
            InstructionsOfOneStart(*program, program == &kFloor ? floorHome.path() : programHome.path());
        if (!count) {
          state.SkipWithError("callgrind gave no count (is valgrind installed?)");
          return;
        }
        counts[std::string(program->name) + "_" + run].push_back(*count);
      }
    }
  }
  for (const auto& [name, values] : counts) {
    state.counters[name + "_Minstr"] = Median(values) / 1e6;
    state.counters[name + "_spread_%"] = Spread(values);
  }
  for (const char* run : {"first", "later"}) {
    const std::string r = run;
    state.counters[r + "_instr_ratio"] = Median(counts["program_" + r]) / Median(counts["floor_" + r]);
  }
}

BENCHMARK(BM_StartupSideBySide)->Arg(40)->ArgName("rounds")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupInstructions)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
