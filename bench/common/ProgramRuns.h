#pragma once

// What the benchmarks that start programs share: a private home for each, one run with its wall
// time and peak memory, the instructions callgrind counts for a run, and the median and spread
// of a series.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

namespace mx::bench {

namespace fs = std::filesystem;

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

// This process's environment with the home's folders and the given variables in place.
inline std::vector<std::string> EnvironmentIn(const fs::path& home, const std::map<std::string, std::string>& more = {}) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env["HOME"] = home.string();
  env["XDG_CONFIG_HOME"] = (home / ".config").string();
  env["XDG_DATA_HOME"] = (home / ".local/share").string();
  env["XDG_CACHE_HOME"] = (home / ".cache").string();
  env["XDG_RUNTIME_DIR"] = (home / "run").string();
  for (const auto& [name, value] : more) env[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

struct Run {
  double seconds = 0;
  double peakMiB = 0;
  int exitCode = -1;
};

// Runs args[0] (looked up on the PATH) with standard output to /dev/null and standard error to
// errorFile, and waits for it.
inline Run Spawn(std::vector<std::string> args, const std::vector<std::string>& environment, const fs::path& errorFile) {
  std::vector<char*> envp;
  for (const std::string& s : environment) envp.push_back(const_cast<char*>(s.c_str()));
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

// The instructions callgrind counted for one run ending with exitCode, or nothing when it could
// not be run.
inline std::optional<double> InstructionsOfOneRun(std::vector<std::string> args, const std::vector<std::string>& environment,
                                                  const fs::path& home, int exitCode) {
  const fs::path report = home / "callgrind.txt";
  args.insert(args.begin(), {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
  const Run run = Spawn(std::move(args), environment, report);
  if (run.exitCode != exitCode) return std::nullopt;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find("Collected : ");
    if (at != std::string::npos) return std::stod(line.substr(at + 12));
  }
  return std::nullopt;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The interquartile range as a share of the median, in percent.
inline double Spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const auto at = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
  const double median = Median(v);
  return median > 0 ? 100 * (at(0.75) - at(0.25)) / median : 0;
}

}  // namespace mx::bench
