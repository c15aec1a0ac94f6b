// Start-up to the first painted home screen and exit, side by side with the floor (a bare Qt
// Widgets program showing one list of eight rows), both on the offscreen platform. Each
// iteration starts a fresh process; wall time is the iteration's time and the peak resident
// memory of the child is reported as a counter.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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

// A private HOME so that the program's settings never touch the real user's.
const fs::path& BenchHome() {
  static const fs::path home = [] {
    std::string pattern = (fs::temp_directory_path() / "mx-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    fs::path p = pattern;
    for (const char* sub : {".config", ".local/share", ".cache", "run"}) fs::create_directories(p / sub);
    fs::permissions(p / "run", fs::perms::owner_all);
    return p;
  }();
  return home;
}

std::vector<std::string> ChildEnvironment() {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  const fs::path& home = BenchHome();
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

Run StartOnce(const std::string& program) {
  static const std::vector<std::string> envStrings = ChildEnvironment();
  std::vector<char*> envp;
  for (const std::string& s : envStrings) envp.push_back(const_cast<char*>(s.c_str()));
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  Run run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return run;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  run.peakMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

void Measure(benchmark::State& state, const std::string& program, int expectedExit) {
  double peak = 0;
  for (auto _ : state) {
    Run run = StartOnce(program);
    if (run.exitCode != expectedExit) {
      state.SkipWithError(("unexpected exit code " + std::to_string(run.exitCode)).c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakMiB);
  }
  state.counters["peak_MiB"] = peak;
}

void BM_StartupFloor(benchmark::State& state) { Measure(state, MX_FLOOR_PATH, 0); }
void BM_StartupMensurix(benchmark::State& state) { Measure(state, MX_PROGRAM_PATH, 1); }

BENCHMARK(BM_StartupFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMensurix)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(BenchHome(), ec);
  return 0;
}
