// The commands one-shot beside GNU units' one-shot conversion, in one run: `mensurix convert
// 12.5 m ft` against `units -t '12.5 m' ft` (it should be no slower), and `mensurix lookup dialing
// France` against the same (within 1.5 times).
//
// Each round runs the three in a fresh HOME, in an order that turns from round to round, so the
// machine's load falls on all alike. Reported for each: the median wall time with its spread (the
// interquartile range as a share of the median) and the median peak resident memory (measured
// in a run of its own through a small launcher, PeakLauncher.cpp), the two
// ratios to GNU units, and, in BM_CommandsInstructions, the instructions callgrind counts for one
// run of each (it needs valgrind).

#include "bench/common/ProgramRuns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace mx::bench;

struct OneShot {
  const char* name;
  std::vector<std::string> args;
};

const std::vector<OneShot>& OneShots() {
  static const std::vector<OneShot> shots{
      {"units", {MX_GNU_UNITS, "-t", "12.5 m", "ft"}},
      {"convert", {MX_PROGRAM_PATH, "convert", "12.5", "m", "ft"}},
      {"lookup", {MX_PROGRAM_PATH, "lookup", "dialing", "France"}},
  };
  return shots;
}

// The peak resident memory of one run, as the launcher reports it.
std::optional<double> PeakMiB(const OneShot& shot, const std::vector<std::string>& environment, const fs::path& home) {
  const fs::path report = home / "peak.txt";
  std::vector<std::string> args{MX_PEAK_LAUNCHER, report.string()};
  args.insert(args.end(), shot.args.begin(), shot.args.end());
  if (Spawn(args, environment, "/dev/null").exitCode != 0) return std::nullopt;
  std::ifstream in(report);
  double kib = 0;
  if (!(in >> kib)) return std::nullopt;
  return kib / 1024;
}

struct Series {
  std::vector<double> seconds;
  std::vector<double> peakMiB;
};

void BM_CommandsSideBySide(benchmark::State& state) {
  const int rounds = static_cast<int>(state.range(0));
  std::map<std::string, Series> series;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      const FreshHome home;
      const std::vector<std::string> environment = EnvironmentIn(home.path());
      std::vector<const OneShot*> order;
      for (const OneShot& shot : OneShots()) order.push_back(&shot);
      std::rotate(order.begin(), order.begin() + round % order.size(), order.end());
      for (const OneShot* shot : order) {
        const Run run = Spawn(shot->args, environment, "/dev/null");
        const std::optional<double> peak = PeakMiB(*shot, environment, home.path());
        if (run.exitCode != 0 || !peak) {
          state.SkipWithError((std::string(shot->name) + " ended with " + std::to_string(run.exitCode)).c_str());
          return;
        }
        series[shot->name].seconds.push_back(run.seconds);
        series[shot->name].peakMiB.push_back(*peak);
      }
    }
  }
  for (const auto& [name, runs] : series) {
    state.counters[name + "_ms"] = 1000 * Median(runs.seconds);
    state.counters[name + "_spread_%"] = Spread(runs.seconds);
    state.counters[name + "_peak_MiB"] = Median(runs.peakMiB);
  }
  for (const char* command : {"convert", "lookup"}) {
    const std::string c = command;
    state.counters[c + "_time_ratio"] = Median(series[c].seconds) / Median(series["units"].seconds);
    state.counters[c + "_peak_ratio"] = Median(series[c].peakMiB) / Median(series["units"].peakMiB);
  }
}

void BM_CommandsInstructions(benchmark::State& state) {
  std::map<std::string, std::vector<double>> counts;
  for (auto _ : state) {
    const FreshHome home;
    for (const OneShot& shot : OneShots()) {
      const std::optional<double> count = InstructionsOfOneRun(shot.args, EnvironmentIn(home.path()), home.path(), 0);
      if (!count) {
        state.SkipWithError("callgrind gave no count (is valgrind installed?)");
        return;
      }
      counts[shot.name].push_back(*count);
    }
  }
  for (const auto& [name, values] : counts) state.counters[name + "_Minstr"] = Median(values) / 1e6;
  for (const char* command : {"convert", "lookup"}) {
    const std::string c = command;
    state.counters[c + "_instr_ratio"] = Median(counts[c]) / Median(counts["units"]);
  }
}

BENCHMARK(BM_CommandsSideBySide)->Arg(100)->ArgName("rounds")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandsInstructions)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
