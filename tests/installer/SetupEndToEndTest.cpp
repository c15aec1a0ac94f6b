// The real setup host installs the real package into a temporary prefix, the installed program
// runs from there, and a reinstallation and a removal meet it as a user's would.

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace mx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path DataHome() { return std::getenv("XDG_DATA_HOME"); }
fs::path UserHive() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Mensurix" / "user.reg"; }
fs::path MachineHive() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Mensurix" / "machine.reg"; }
fs::path Runtime() { return std::getenv("XDG_RUNTIME_DIR"); }

// Every file and link below a folder, by its path there.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory() || entry.is_symlink()) files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

// Starts a program without waiting for it; with an output file, its standard output and error go
// there.
pid_t Start(const std::vector<std::string>& words, const fs::path& output = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = words;
  std::vector<char*> argv;
  for (std::string& word : args) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

pid_t Start(const fs::path& program) { return Start(std::vector<std::string>{program.string()}); }

bool LockHeld() {
  const int fd = open((Runtime() / "Mensurix.lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
  close(fd);
  return held;
}

// Running once it holds the instance lock and listens on its channel.
bool WaitUntilRunning(pid_t pid) {
  for (int i = 0; i < 500; ++i) {
    if (LockHeld() && fs::exists(Runtime() / "Mensurix.socket")) return true;
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// The exit code of a process that has ended, -1 while it still runs.
int ExitCodeOfEnded(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the file comes to hold the text within a few seconds.
bool WaitForText(const fs::path& file, const std::string& text) {
  for (int i = 0; i < 500; ++i) {
    if (test::FileText(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

timespec Modified(const fs::path& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mtim;
}

bool NotAfter(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

class SetupEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUserFolders();
    for (const char* folder : {"prefix", "other", ".local/lib", ".local/bin"})
      fs::remove_all(test::TemporaryHome() / folder);
  }
  const fs::path prefix_ = test::TemporaryHome() / "prefix";
  const fs::path folder_ = prefix_ / "lib" / "mensurix";
};

TEST_F(SetupEndToEnd, AReinstallationClosesTheRunningProgramKeepingItsSettingsAndRemovalLeavesNothing) {
  const test::CommandRun installed = test::RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_});
  ASSERT_EQ(installed.exitCode, 0) << installed.output;
  for (const char* name : {"mensurix", "libInstavo.so", "libMensurixDownload.so", "mensurix-setup", "Mensurix.package",
                           "CurrencyCode.dat",
                           "wLabels.dll", "Mensurix.htm", "Mensurix.png", "exchange_eng.csv", "icons/16x16.svg",
                           "mensurix.bash"})
    EXPECT_TRUE(fs::is_regular_file(folder_ / name)) << name;
  EXPECT_NE(fs::status(folder_ / "mensurix").permissions() & fs::perms::others_exec, fs::perms::none);
  EXPECT_EQ(fs::read_symlink(prefix_ / "bin" / "mensurix"), folder_ / "mensurix");
  for (const char* size : {"16x16", "48x48", "128x128", "scalable"})
    EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor" / size / "apps/org.mensurix.Mensurix.svg")) << size;
  EXPECT_EQ(test::FileText(prefix_ / "share/bash-completion/completions/mensurix"), test::FileText(folder_ / "mensurix.bash"));
  const fs::path launcher = prefix_ / "share/applications/org.mensurix.Mensurix.desktop";
  const test::CommandRun valid = test::RunCommand({"desktop-file-validate", launcher});
  EXPECT_EQ(valid.exitCode, 0) << valid.output;
  EXPECT_NE(test::FileText(launcher).find("\nExec=\"" + (folder_ / "mensurix").string() + "\"\n"), std::string::npos);
  EXPECT_EQ(test::FileText(DataHome() / "Mensurix/exchange_eng.csv"), test::FileText(folder_ / "exchange_eng.csv"));
  EXPECT_NE(test::FileText(MachineHive()).find("Mensurix.lnk"), std::string::npos);

  // The user's settings from an earlier run, and the program running from the installation.
  test::WriteFile(UserHive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000005\n");
  const pid_t program = Start(prefix_ / "bin" / "mensurix");
  ASSERT_TRUE(WaitUntilRunning(program));

  // The installed folder is a package too: its own setup host installs again.
  const test::CommandRun again = test::RunCommand({(folder_ / "mensurix-setup").string(), "install", "--prefix", prefix_});
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(ExitCodeOfEnded(program), 1) << "the program was still running when the setup host ended";
  const std::string settings = test::FileText(UserHive());
  EXPECT_NE(settings.find("\"DeciSize\"=dword:00000005"), std::string::npos) << settings;
  EXPECT_NE(settings.find("[HKEY_CURRENT_USER\\Software\\Mensurix\\Selection]"), std::string::npos)
      << "the program did not save its settings as it closed:\n" << settings;
  EXPECT_TRUE(NotAfter(Modified(UserHive()), Modified(folder_ / "mensurix")))
      << "the program was replaced before it had saved its settings";
  if (ExitCodeOfEnded(program) == -1) {
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
  }

  const test::CommandRun removed = test::RunCommand({(folder_ / "mensurix-setup").string(), "uninstall", "--prefix", prefix_});
  EXPECT_EQ(removed.exitCode, 0) << removed.output;
  EXPECT_EQ(FilesBelow(prefix_), std::set<std::string>{});
  EXPECT_FALSE(fs::exists(prefix_)) << "the folders the installation made are removed with it";
  EXPECT_FALSE(fs::exists(DataHome() / "Mensurix"));
  EXPECT_EQ(test::FileText(MachineHive()).find("Mensurix.lnk"), std::string::npos);
  EXPECT_NE(test::FileText(UserHive()).find("\"DeciSize\"=dword:00000005"), std::string::npos) << "settings stay";
}

TEST_F(SetupEndToEnd, TheUsersOwnInstallationFollowsTheDesktopAndLeavesWhatIsNotOurs) {
  const fs::path home = test::TemporaryHome();
  test::WriteFile(home / ".local/bin/mensurix", "#!/bin/sh\necho the user's own\n");
  const test::CommandRun installed = test::RunCommand({MX_SETUP_HOST, "install"});
  EXPECT_EQ(installed.exitCode, 1) << "the link could not be made, and the setup host says so";
  EXPECT_NE(installed.output.find("is not a link to this installation"), std::string::npos) << installed.output;
  EXPECT_TRUE(fs::is_regular_file(home / ".local/lib/mensurix/mensurix"));
  EXPECT_TRUE(fs::is_regular_file(DataHome() / "applications/org.mensurix.Mensurix.desktop"));
  EXPECT_TRUE(fs::is_regular_file(DataHome() / "icons/hicolor/48x48/apps/org.mensurix.Mensurix.svg"));

  test::WriteFile(home / ".local/lib/mensurix/notes.txt", "mine");
  const test::CommandRun removed = test::RunCommand({MX_SETUP_HOST, "uninstall"});
  EXPECT_EQ(removed.exitCode, 0) << removed.output;
  EXPECT_EQ(FilesBelow(home / ".local/lib"), std::set<std::string>{"mensurix/notes.txt"});
  EXPECT_EQ(test::FileText(home / ".local/bin/mensurix"), "#!/bin/sh\necho the user's own\n");
  EXPECT_FALSE(fs::exists(DataHome() / "applications"));
  EXPECT_FALSE(fs::exists(DataHome() / "icons"));
  EXPECT_TRUE(fs::exists(DataHome())) << "a folder that was there before stays";

  EXPECT_EQ(test::RunCommand({MX_SETUP_HOST, "uninstall", "--prefix", (home / "nowhere").string()}).exitCode, 2);
}

TEST_F(SetupEndToEnd, CmakeInstallLaysOutTheSameFilesAsTheSetupHost) {
  const fs::path other = test::TemporaryHome() / "other";
  ASSERT_EQ(test::RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_}).exitCode, 0);
  const test::CommandRun cmake = test::RunCommand({MX_CMAKE, "--install", MX_BUILD_DIR, "--prefix", other});
  ASSERT_EQ(cmake.exitCode, 0) << cmake.output;
  // But for the setup host's record of the folders it made, which it removes them by.
  std::set<std::string> installed = FilesBelow(prefix_);
  EXPECT_EQ(installed.erase("lib/mensurix/Mensurix.folders"), 1u);
  EXPECT_EQ(FilesBelow(other), installed);
  EXPECT_EQ(fs::read_symlink(other / "bin/mensurix"), "../lib/mensurix/mensurix");

  std::string expected = test::FileText(prefix_ / "share/applications/org.mensurix.Mensurix.desktop");
  expected.replace(expected.find(prefix_.string()), prefix_.string().size(), other.string());
  EXPECT_EQ(test::FileText(other / "share/applications/org.mensurix.Mensurix.desktop"), expected);

  // Its own setup host removes it.
  const test::CommandRun removed = test::RunCommand({(other / "lib/mensurix/mensurix-setup").string(), "uninstall", "--prefix", other});
  EXPECT_EQ(removed.exitCode, 0) << removed.output;
  EXPECT_EQ(FilesBelow(other), std::set<std::string>{});
}

// A folder that cannot be made gets one line with the system's reason, however many files it
// would have held: without the program's folder nothing is installed (and nothing left behind),
// without the share folder the icons and the launcher are missing.
TEST_F(SetupEndToEnd, AFolderThatCannotBeMadeIsSaidOnceWithTheSystemsReason) {
  const fs::path blocked = test::TemporaryHome() / "blocked";
  test::WriteFile(blocked, "a file, not a folder");
  const test::CommandRun nothing = test::RunCommand({MX_SETUP_HOST, "install", "--prefix", (blocked / "below").string()});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(nothing.output, "Could not make the folder " + (blocked / "below/lib/mensurix").string() +
                                ": Not a directory.\nMensurix is not installed.\n");
  EXPECT_TRUE(fs::is_regular_file(blocked));

  test::WriteFile(prefix_ / "share", "a file, not a folder");
  const test::CommandRun part = test::RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_});
  EXPECT_EQ(part.exitCode, 1);
  std::istringstream lines(part.output);
  std::vector<std::string> said;
  for (std::string line; std::getline(lines, line);) said.push_back(line);
  ASSERT_EQ(said.size(), 3u) << part.output;
  EXPECT_EQ(said[0].rfind("Could not make the folder " + (prefix_ / "share/").string(), 0), 0u) << said[0];
  EXPECT_TRUE(said[0].ends_with(": Not a directory.")) << said[0];
  EXPECT_EQ(said[1], "Mensurix is installed, with the failures above, in " + folder_.string() + ".");
  EXPECT_TRUE(fs::is_regular_file(folder_ / "mensurix"));
  fs::remove(blocked);
}

// Reinstalling while the running program waits on a message box (its settings file cannot be
// read) says so, and replaces nothing until the box is answered and the program has ended.
TEST_F(SetupEndToEnd, AReinstallationWaitsForARunningProgramsMessageAndSaysSo) {
  ASSERT_EQ(test::RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_}).exitCode, 0);
  fs::create_directories(UserHive());
  const pid_t program = Start(prefix_ / "bin" / "mensurix");
  ASSERT_TRUE(WaitUntilRunning(program));
  const timespec before = Modified(folder_ / "mensurix");

  const fs::path output = test::TemporaryHome() / "setup-output.txt";
  const pid_t setup = Start({(folder_ / "mensurix-setup").string(), "install", "--prefix", prefix_.string()}, output);
  const std::string waiting = "Mensurix is still running with a message open; it ends when the message is answered.\n";
  EXPECT_TRUE(WaitForText(output, waiting)) << test::FileText(output);
  EXPECT_EQ(ExitCodeOfEnded(setup), -1) << "the setup host waits";
  const timespec still = Modified(folder_ / "mensurix");
  EXPECT_TRUE(still.tv_sec == before.tv_sec && still.tv_nsec == before.tv_nsec) << "nothing replaced under it";

  // A signal answers the box as its end does; then the installation goes on.
  kill(program, SIGTERM);
  int status = 0;
  waitpid(program, &status, 0);
  waitpid(setup, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::FileText(output);
  EXPECT_EQ(test::FileText(output), waiting + "Mensurix is installed in " + folder_.string() +
                                        ".\nStart it from the desktop's menu or with " +
                                        (prefix_ / "bin/mensurix").string() + ".\n");
  fs::remove_all(UserHive());
}

}  // namespace
}  // namespace mx
