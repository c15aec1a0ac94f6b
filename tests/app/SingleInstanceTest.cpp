// Real processes of the program: one instance per user runs at a time, and what a run writes.

#include "TestEnvironment.h"
#include "platform/core/InstanceChannel.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace mx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path UserHive() {
  return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Mensurix" / "user.reg";
}

pid_t Start(std::vector<std::string> arguments, bool quitAfterFirstPaint = false,
            std::vector<std::string> extraEnvironment = {}) {
  std::vector<std::string> env = std::move(extraEnvironment);
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("MX_QUIT_AFTER_FIRST_PAINT=", 0) != 0) env.emplace_back(*e);
  }
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  if (quitAfterFirstPaint) env.emplace_back("MX_QUIT_AFTER_FIRST_PAINT=1");
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  arguments.insert(arguments.begin(), MX_PROGRAM_PATH);
  std::vector<char*> argv;
  for (std::string& s : arguments) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, MX_PROGRAM_PATH, nullptr, nullptr, argv.data(), envp.data()), 0);
  return pid;
}

// The exit code, or -1 when the process did not end in time (it is then killed).
int WaitForExit(pid_t pid, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

bool IsRunning(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

// Each test starts from a first run, whose machine hive the first instance seeds once it listens
// on its instance channel.
bool WaitUntilRunning(pid_t pid) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(UserHive().parent_path() / "machine.reg")) return true;
    if (!IsRunning(pid)) return false;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetUserFolders(); }
};

TEST_F(SingleInstance, ASecondStartRaisesTheFirstAndEndsWithCodeOne) {
  const pid_t first = Start({});
  ASSERT_TRUE(WaitUntilRunning(first));

  const pid_t second = Start({"--a-command-line", "that is ignored"});
  EXPECT_EQ(WaitForExit(second), 1);
  EXPECT_TRUE(IsRunning(first)) << "the first instance ended";

  // The installer's close request ends the first one as its own exit does.
  EXPECT_EQ(platform::RequestInstanceClose(u"Mensurix", 5s), platform::InstanceCloseOutcome::Closed);
  EXPECT_EQ(WaitForExit(first), 1);
}

TEST_F(SingleInstance, AKilledFirstInstanceDoesNotKeepLaterStartsFromRunning) {
  const pid_t first = Start({});
  ASSERT_TRUE(WaitUntilRunning(first));
  kill(first, SIGKILL);
  int status = 0;
  waitpid(first, &status, 0);

  fs::remove(UserHive());
  const pid_t later = Start({}, true);
  EXPECT_EQ(WaitForExit(later), 1);
  EXPECT_TRUE(fs::exists(UserHive())) << "the later start did not run: it saved no settings";
}

// What a first run leaves, byte for byte: the handheld's record and the whole settings record,
// with where the window stood (the offscreen screen's corner).
constexpr char kFirstRunMachineHive[] =
    "REGEDIT4\n\n"
    "[HKEY_LOCAL_MACHINE\\System\\OsVersion]\n"
    "\"Build\"=dword:00000000\n\"Major\"=dword:00000005\n\"Minor\"=dword:00000002\n\n"
    "[HKEY_LOCAL_MACHINE\\System\\Versions]\n"
    "\"Aku\"=\".6.0\"\n";

constexpr char kOneDotZero[] =
    "=hex(1):31,00,2e,00,30,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\\\n"
    "  00,00,00,00,00,00,00,00,00,00,00\n";

std::string FirstRunUserHive() {
  std::string hive =
      "REGEDIT4\n\n"
      "[HKEY_CURRENT_USER\\Software\\Mensurix]\n"
      "\"BoldFont\"=dword:00000001\n\"Category\"=dword:00000000\n\"DeciSize\"=dword:00000002\n"
      "\"EuroSel\"=\"EURDEMFRFITLNLG\"\n\"FSize\"=dword:00000001\n\"GroupDigits\"=dword:00000000\n"
      "\"TipBeforeTax\"=dword:00000000\n\n"
      "[HKEY_CURRENT_USER\\Software\\Mensurix\\Device]\n"
      "\"Left\"=dword:00000000\n\"Top\"=dword:00000000\n\n"
      "[HKEY_CURRENT_USER\\Software\\Mensurix\\Money]\n";
  for (const char* name : {"\"C0\"", "\"C1\"", "\"C2\"", "\"C3\""}) hive += std::string(name) + kOneDotZero;
  hive += "\"MoneySel\"=\"USDCADHKDEURCNY\"\n\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Selection]\n";
  for (const char* name : {"C0", "C1", "C10", "C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19", "C2",
                           "C3", "C4", "C5", "C6", "C7", "C8", "C9"})
    hive += "\"" + std::string(name) + "\"=dword:00000000\n";
  return hive;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST_F(SingleInstance, AFirstRunWritesItsRecordAndALaterRunThatChangesNothingWritesNothing) {
  EXPECT_EQ(WaitForExit(Start({}, true)), 1);
  const fs::path folder = UserHive().parent_path();
  EXPECT_EQ(test::FileText(folder / "machine.reg"), kFirstRunMachineHive);
  EXPECT_EQ(test::FileText(UserHive()), FirstRunUserHive());

  // A rewrite would put new files in the hives' places; these names keep the old ones.
  fs::create_hard_link(UserHive(), folder / "user.held");
  fs::create_hard_link(folder / "machine.reg", folder / "machine.held");
  EXPECT_EQ(WaitForExit(Start({}, true)), 1);
  EXPECT_TRUE(fs::equivalent(UserHive(), folder / "user.held")) << "the later run wrote user.reg";
  EXPECT_TRUE(fs::equivalent(folder / "machine.reg", folder / "machine.held")) << "the later run wrote machine.reg";
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"machine.held", "machine.reg", "machine.reg.lock", "user.held",
                                                    "user.reg", "user.reg.lock"}));
}

// The download library and Qt Network are loaded by the first fetch, Qt SVG by the first SVG
// drawn, never by a start: the home screen's icons are drawn by the build.
TEST_F(SingleInstance, AStartToTheFirstPaintLoadsNeitherQtNetworkNorQtSvg) {
  const fs::path log = UserHive().parent_path().parent_path() / "libraries";
  ASSERT_EQ(WaitForExit(Start({}, true, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + log.string()})), 1);
  std::set<std::string> loaded;
  for (const auto& entry : fs::directory_iterator(log.parent_path())) {
    if (entry.path().filename().string().rfind("libraries.", 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const auto at = line.find("file=");
      if (at != std::string::npos) loaded.insert(line.substr(at + 5, line.find_first_of(" ;", at) - at - 5));
    }
  }
  EXPECT_TRUE(loaded.contains("libQt6Widgets.so.6")) << "the loader's log was not read";
  for (const std::string& name : loaded) {
    EXPECT_EQ(name.find("Network"), std::string::npos) << name;
    EXPECT_EQ(name.find("MensurixDownload"), std::string::npos) << name;
    EXPECT_EQ(name.find("Svg"), std::string::npos) << name;
    EXPECT_EQ(name.find("qsvg"), std::string::npos) << name;
  }
}

// Logging out (SIGTERM), Ctrl+C in a terminal (SIGINT) and a closed terminal (SIGHUP) end the
// program as its exit command does: the frame closes, saving the settings, and the exit code is
// the normal 1, not the end by a signal.
TEST_F(SingleInstance, EndingSignalsEndTheProgramAsItsExitDoes) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    test::ResetUserFolders();
    const pid_t program = Start({});
    ASSERT_TRUE(WaitUntilRunning(program));
    kill(program, number);
    EXPECT_EQ(WaitForExit(program), 1) << "the program's normal end, through the frame's close";
  }
}

}  // namespace
}  // namespace mx
