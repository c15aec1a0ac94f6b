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

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;
  double peakMiB = 0;
  int exitCode = -1;
};

struct Program {
  const char* name;
  const char* path;
  int exitCode;  // what a normal run ends with
};

constexpr Program kFloor{"floor", MX_FLOOR_PATH, 0};
constexpr Program kMensurix{"program", MX_PROGRAM_PATH, 1};

// A private HOME with its XDG folders, so that no run touches the real user's files or sees
// another run's; removed with the object.
class FreshHome {
 public:
  FreshHome() {
    std::string pattern = (fs::temp_directory_path() / "mx-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    for (const char* sub : {".config", ".local/share", ".cache", "run"}) fs::create_directories(path_ / sub);
    fs::permissions(path_ / "run", fs::perms::owner_all);
  }
  ~FreshHome() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> ChildEnvironment(const fs::path& home) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env["QT_QPA_PLATFORM"] = "offscreen";
  env["HOME"] = home.string();
  env["XDG_CONFIG_HOME"] = (home / ".config").string();
  env["XDG_DATA_HOME"] = (home / ".local/share").string();
  env["XDG_CACHE_HOME"] = (home / ".cache").string();
  env["XDG_RUNTIME_DIR"] = (home / "run").string();
  env["MX_QUIT_AFTER_FIRST_PAINT"] = "1";
  std::vector<std::string> out;
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

// Runs argv[0] in home with standard output to /dev/null and standard error to errorFile.
Run Spawn(std::vector<std::string> args, const fs::path& home, const fs::path& errorFile) {
  const std::vector<std::string> envStrings = ChildEnvironment(home);
  std::vector<char*> envp;
  for (const std::string& s : envStrings) envp.push_back(const_cast<char*>(s.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

Run StartOnce(const Program& program, const fs::path& home) {
  return Spawn({program.path}, home, "/dev/null");
}

// The instructions callgrind counted for one start, or nothing when it could not be run.
std::optional<double> InstructionsOfOneStart(const Program& program, const fs::path& home) {
  const fs::path report = home / "callgrind.txt";
  const Run run = Spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", program.path}, home, report);
  if (run.exitCode != program.exitCode) return std::nullopt;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("Collected : ");
    if (at != std::string::npos) return std::stod(line.substr(at + 12));
  }
  return std::nullopt;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The interquartile range as a share of the median, in percent.
double Spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const auto at = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
  const double median = Median(v);
  return median > 0 ? 100 * (at(0.75) - at(0.25)) / median : 0;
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
