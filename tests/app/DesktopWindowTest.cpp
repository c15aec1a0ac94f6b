// The real program in a real window, on an X server of the test's own, used with xdotool as a
// person would: what only a real window shows.

#include "TestEnvironment.h"
#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace mx {
namespace {

using mx::test::FileText;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WindowGeometry;
using test::XvfbSession;

fs::path UserHive() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "Mensurix" / "user.reg"; }
fs::path ErrorLog() { return test::TemporaryHome() / "program.err"; }

// Starts the program on the display; changes names variables to set ("NAME=value") or, without
// "=", to leave out. Its standard error goes to ErrorLog().
pid_t Start(const XvfbSession& x, const std::vector<std::string>& changes = {}) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    env[entry.substr(0, entry.find('='))] = entry;
  }
  env.erase("QT_QPA_PLATFORM");
  env.erase("MX_DPI");
  env.erase("MX_QUIT_AFTER_FIRST_PAINT");
  env["DISPLAY"] = "DISPLAY=" + x.Display();
  for (const std::string& change : changes) {
    const std::size_t eq = change.find('=');
    if (eq == std::string::npos) env.erase(change);
    else env[change.substr(0, eq)] = change;
  }
  std::vector<std::string> entries;
  for (auto& [name, entry] : env) entries.push_back(entry);
  std::vector<char*> envp;
  for (std::string& s : entries) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string program = MX_PROGRAM_PATH;
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, ErrorLog().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, MX_PROGRAM_PATH, &files, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// The exit code, or -1 when the process did not end in time (it is then killed).
int WaitForExit(pid_t pid, std::chrono::milliseconds limit = 20s) {
  int status = 0;
  if (XvfbSession::WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit))
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

class DesktopWindow : public ::testing::Test {
 protected:
  explicit DesktopWindow(XvfbSession::Desktop desktop = XvfbSession::Desktop::Bare) : x(desktop) {}

  void SetUp() override {
    if (!x.Available()) GTEST_SKIP() << "no Xvfb, xdotool or openbox here: tools/deps.sh installs them";
    test::ResetUserFolders();
  }

  // The device window once it is shown at that size.
  std::string DeviceWindow(int width, int height) {
    std::string found;
    XvfbSession::WaitFor([&] {
      for (const std::string& id : x.Windows("Mensurix")) {
        const auto g = x.Geometry(id);
        if (g && g->width == width && g->height == height) found = id;
      }
      return !found.empty();
    });
    return found;
  }

  // The program's other window, a message box, once it shows; empty when none did.
  std::string BoxOver(const std::string& window) {
    std::string box;
    XvfbSession::WaitFor([&] {
      for (const std::string& id : x.Windows("Mensurix"))
        if (id != window) box = id;
      return !box.empty();
    });
    return box;
  }

  bool HasSize(const std::string& window, int width, int height) {
    return XvfbSession::WaitFor([&] {
      const auto g = x.Geometry(window);
      return g && g->width == width && g->height == height;
    });
  }

  // A key, with the pointer on the window so that it goes there as no window manager gives it.
  void Key(const std::string& window, const std::string& key) {
    x.Tool({"mousemove", "--window", window, "4", "4"});
    x.Tool({"key", "--clearmodifiers", key});
  }

  XvfbSession x;
};

TEST_F(DesktopWindow, TheWindowKeepsItsSizeTurnsAndComesBackAsItWasLeft) {
  test::WriteFile(UserHive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Device]\n\"Dpi\"=dword:00000060\n");
  const pid_t program = Start(x);
  const std::string window = DeviceWindow(240, 320);
  ASSERT_FALSE(window.empty()) << "no window of 240 x 320";

  // Resized from outside, it takes its screen's size back.
  x.Tool({"windowsize", window, "800", "600"});
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(HasSize(window, 240, 320));
  x.Tool({"windowmove", window, "100", "80"});

  Key(window, "ctrl+r");
  EXPECT_TRUE(HasSize(window, 320, 240)) << "Ctrl+R turns it";

  // Ctrl+plus takes 128 dpi at once, turned as it was.
  Key(window, "ctrl+plus");
  EXPECT_TRUE(HasSize(window, 427, 320)) << "Ctrl+plus takes 128 dpi at once";

  Key(window, "ctrl+q");
  EXPECT_EQ(WaitForExit(program), 1);

  // The next start is turned, at 128 dpi, where it was left.
  const pid_t again = Start(x);
  const std::string turned = DeviceWindow(427, 320);
  ASSERT_FALSE(turned.empty()) << "not landscape at 128 dpi";
  const auto g = x.Geometry(turned);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->x, 100);
  EXPECT_EQ(g->y, 80);
  Key(turned, "ctrl+q");
  EXPECT_EQ(WaitForExit(again), 1);
}

// With no XDG_RUNTIME_DIR and a link where its private temporary folder should be, the program
// cannot keep one instance: it says why and what to do, on standard error and in a box.
TEST_F(DesktopWindow, AStartWithoutAUsableInstanceFolderSaysWhy) {
  const fs::path temporary = test::TemporaryHome() / "tmp-link";
  fs::create_directories(temporary);
  const fs::path folder = temporary / ("Mensurix-" + std::to_string(geteuid()));
  fs::remove_all(folder);
  fs::create_directory_symlink(test::TemporaryHome(), folder);
  const pid_t program = Start(x, {"XDG_RUNTIME_DIR", "TMPDIR=" + temporary.string()});
  std::string box;
  EXPECT_TRUE(XvfbSession::WaitFor([&] {
    const std::vector<std::string> shown = x.Windows("Mensurix");
    if (!shown.empty()) box = shown.front();
    return !box.empty();
  })) << "no message box";
  if (!box.empty()) Key(box, "Return");
  EXPECT_EQ(WaitForExit(program), 5);
  const std::string said = FileText(ErrorLog());
  EXPECT_NE(said.find("Mensurix cannot start: the folder it keeps its running instance in, " + folder.string() +
                      ", cannot be used (it is a symbolic link)."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("Remove " + folder.string() + ", or set XDG_RUNTIME_DIR"), std::string::npos) << said;
}

// A signal (logging out) ends the program even while a box waits for an answer: the box is
// closed as if answered, the screens close, and the box the end would show (the settings cannot
// be saved) goes to standard error only, so nothing holds the end.
TEST_F(DesktopWindow, ASignalEndsTheProgramThoughABoxWaitsForAnAnswer) {
  const pid_t program = Start(x);
  const std::string window = DeviceWindow(240, 320);
  ASSERT_FALSE(window.empty()) << "no window of 240 x 320";
  // The home screen's fifth entry, the tip calculator: its Calculate key says the tip in a box.
  for (const char* key : {"Down", "Down", "Down", "Down", "Return"}) Key(window, key);
  x.Tool({"type", "50"});
  Key(window, "F9");
  EXPECT_TRUE(XvfbSession::WaitFor([&] { return x.Windows("Mensurix").size() == 2; })) << "no box";
  // The settings folder goes away under the program, so the end cannot save them.
  const fs::path folder = UserHive().parent_path();
  fs::remove_all(folder);
  test::WriteFile(folder, "a file where the settings folder was");
  kill(program, SIGTERM);
  EXPECT_EQ(WaitForExit(program), 1);
  EXPECT_NE(FileText(ErrorLog()).find("Mensurix: The settings cannot be saved to"), std::string::npos)
      << FileText(ErrorLog());
}

// A window manager places the window as the program starts: a box said at start (here the
// unreadable settings file) stands over the window, not where the window was before it was placed.
class DesktopWithWindowManager : public DesktopWindow {
 protected:
  DesktopWithWindowManager() : DesktopWindow(XvfbSession::Desktop::WithWindowManager) {}
};

TEST_F(DesktopWithWindowManager, ABoxSaidAtStartStandsOverTheWindow) {
  test::WriteFile(UserHive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"Category\"=dword:\xff\xfe garbled\n");
  const pid_t program = Start(x);
  const std::string window = DeviceWindow(240, 320);
  ASSERT_FALSE(window.empty()) << "no window of 240 x 320";
  const std::string box = BoxOver(window);
  EXPECT_FALSE(box.empty()) << "no message box";
  const auto w = x.Geometry(window);
  const auto b = x.Geometry(box);
  ASSERT_TRUE(w && b);
  const int centreX = b->x + b->width / 2;
  const int centreY = b->y + b->height / 2;
  EXPECT_TRUE(centreX >= w->x && centreX < w->x + w->width && centreY >= w->y && centreY < w->y + w->height)
      << "the box stands at " << b->x << "," << b->y << ", the window at " << w->x << "," << w->y;
  Key(box, "Return");
  EXPECT_TRUE(XvfbSession::WaitFor([&] { return x.Windows("Mensurix").size() == 1; }));
  Key(window, "ctrl+q");
  EXPECT_EQ(WaitForExit(program), 1);
}

}  // namespace
}  // namespace mx
