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
#include <cstdio>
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

struct Ran {
  int code = -1;
  std::string output;
};

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// A command with its output; the temporary folders hold no quote.
Ran RunCommand(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) command += Quoted(word) + " ";
  command += "2>&1";
  Ran ran;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return ran;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) ran.output.append(buffer, n);
  const int status = pclose(pipe);
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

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

pid_t Start(const fs::path& program) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  return pid;
}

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
  const Ran installed = RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_});
  ASSERT_EQ(installed.code, 0) << installed.output;
  for (const char* name : {"mensurix", "libInstavo.so", "mensurix-setup", "Mensurix.package", "CurrencyCode.dat",
                           "wLabels.dll", "Mensurix.htm", "Mensurix.png", "exchange_eng.csv"})
    EXPECT_TRUE(fs::is_regular_file(folder_ / name)) << name;
  EXPECT_NE(fs::status(folder_ / "mensurix").permissions() & fs::perms::others_exec, fs::perms::none);
  EXPECT_EQ(fs::read_symlink(prefix_ / "bin" / "mensurix"), folder_ / "mensurix");
  for (const char* size : {"16x16", "48x48", "128x128", "scalable"})
    EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor" / size / "apps/mensurix.svg")) << size;
  const fs::path launcher = prefix_ / "share/applications/mensurix.desktop";
  const Ran valid = RunCommand({"desktop-file-validate", launcher});
  EXPECT_EQ(valid.code, 0) << valid.output;
  EXPECT_NE(Contents(launcher).find("\nExec=\"" + (folder_ / "mensurix").string() + "\"\n"), std::string::npos);
  EXPECT_EQ(Contents(DataHome() / "Mensurix/exchange_eng.csv"), Contents(folder_ / "exchange_eng.csv"));
  EXPECT_NE(Contents(MachineHive()).find("Mensurix.lnk"), std::string::npos);

  // The user's settings from an earlier run, and the program running from the installation.
  Put(UserHive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000005\n");
  const pid_t program = Start(prefix_ / "bin" / "mensurix");
  ASSERT_TRUE(WaitUntilRunning(program));

  const Ran again = RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_});
  EXPECT_EQ(again.code, 0) << again.output;
  EXPECT_EQ(ExitCodeOfEnded(program), 1) << "the program was still running when the setup host ended";
  const std::string settings = Contents(UserHive());
  EXPECT_NE(settings.find("\"DeciSize\"=dword:00000005"), std::string::npos) << settings;
  EXPECT_NE(settings.find("[HKEY_CURRENT_USER\\Software\\Mensurix\\Selection]"), std::string::npos)
      << "the program did not save its settings as it closed:\n" << settings;
  EXPECT_TRUE(NotAfter(Modified(UserHive()), Modified(folder_ / "mensurix")))
      << "the program was replaced before it had saved its settings";
  if (ExitCodeOfEnded(program) == -1) {
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
  }

  const Ran removed = RunCommand({(folder_ / "mensurix-setup").string(), "uninstall", "--prefix", prefix_});
  EXPECT_EQ(removed.code, 0) << removed.output;
  EXPECT_EQ(FilesBelow(prefix_), std::set<std::string>{});
  EXPECT_FALSE(fs::exists(folder_));
  EXPECT_FALSE(fs::exists(DataHome() / "Mensurix"));
  EXPECT_EQ(Contents(MachineHive()).find("Mensurix.lnk"), std::string::npos);
  EXPECT_NE(Contents(UserHive()).find("\"DeciSize\"=dword:00000005"), std::string::npos) << "settings stay";
}

TEST_F(SetupEndToEnd, TheUsersOwnInstallationFollowsTheDesktopAndLeavesWhatIsNotOurs) {
  const fs::path home = test::TemporaryHome();
  Put(home / ".local/bin/mensurix", "#!/bin/sh\necho the user's own\n");
  const Ran installed = RunCommand({MX_SETUP_HOST, "install"});
  EXPECT_EQ(installed.code, 1) << "the link could not be made, and the setup host says so";
  EXPECT_NE(installed.output.find("is not a link to this installation"), std::string::npos) << installed.output;
  EXPECT_TRUE(fs::is_regular_file(home / ".local/lib/mensurix/mensurix"));
  EXPECT_TRUE(fs::is_regular_file(DataHome() / "applications/mensurix.desktop"));
  EXPECT_TRUE(fs::is_regular_file(DataHome() / "icons/hicolor/48x48/apps/mensurix.svg"));

  Put(home / ".local/lib/mensurix/notes.txt", "mine");
  const Ran removed = RunCommand({MX_SETUP_HOST, "uninstall"});
  EXPECT_EQ(removed.code, 0) << removed.output;
  EXPECT_EQ(FilesBelow(home / ".local/lib"), std::set<std::string>{"mensurix/notes.txt"});
  EXPECT_EQ(Contents(home / ".local/bin/mensurix"), "#!/bin/sh\necho the user's own\n");
  EXPECT_FALSE(fs::exists(DataHome() / "applications/mensurix.desktop"));
  EXPECT_EQ(FilesBelow(DataHome() / "icons"), std::set<std::string>{});

  EXPECT_EQ(RunCommand({MX_SETUP_HOST, "uninstall", "--prefix", (home / "nowhere").string()}).code, 2);
}

TEST_F(SetupEndToEnd, CmakeInstallLaysOutTheSameFilesAsTheSetupHost) {
  const fs::path other = test::TemporaryHome() / "other";
  ASSERT_EQ(RunCommand({MX_SETUP_HOST, "install", "--prefix", prefix_}).code, 0);
  const Ran cmake = RunCommand({MX_CMAKE, "--install", MX_BUILD_DIR, "--prefix", other});
  ASSERT_EQ(cmake.code, 0) << cmake.output;
  EXPECT_EQ(FilesBelow(other), FilesBelow(prefix_));
  EXPECT_EQ(fs::read_symlink(other / "bin/mensurix"), other / "lib/mensurix/mensurix");

  std::string expected = Contents(prefix_ / "share/applications/mensurix.desktop");
  expected.replace(expected.find(prefix_.string()), prefix_.string().size(), other.string());
  EXPECT_EQ(Contents(other / "share/applications/mensurix.desktop"), expected);

  // Its own setup host removes it.
  const Ran removed = RunCommand({(other / "lib/mensurix/mensurix-setup").string(), "uninstall", "--prefix", other});
  EXPECT_EQ(removed.code, 0) << removed.output;
  EXPECT_EQ(FilesBelow(other), std::set<std::string>{});
}

}  // namespace
}  // namespace mx
