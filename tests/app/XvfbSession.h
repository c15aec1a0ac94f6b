#pragma once

// A display of the test's own for the real program: an Xvfb server on a free display number
// (it names the number itself, -displayfd), ended with the test; xdotool drives the windows on
// it as a person would. With a window manager (openbox) the windows are placed and framed as on
// a desktop. A machine without Xvfb, xdotool or openbox cannot run these tests: Available()
// says so, and tools/deps.sh installs them.

#include "TestEnvironment.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mx::test {

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

class XvfbSession {
 public:
  enum class Desktop { Bare, WithWindowManager };

  explicit XvfbSession(Desktop desktop = Desktop::Bare) {
    const char* needed = desktop == Desktop::Bare ? "command -v Xvfb && command -v xdotool"
                                                  : "command -v Xvfb && command -v xdotool && command -v openbox && command -v xprop";
    if (RunCommand({"sh", "-c", needed}).exitCode != 0) return;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(pipeEnds[0]);
      const std::string fd = std::to_string(pipeEnds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-dpi", "96", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    pollfd p{pipeEnds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    if (desktop == Desktop::WithWindowManager && !StartWindowManager()) display_.clear();
  }
  ~XvfbSession() {
    if (manager_ > 0) {
      kill(manager_, SIGTERM);
      waitpid(manager_, nullptr, 0);
    }
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  bool Available() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }

  // xdotool on this display; its output.
  CommandRun Tool(std::vector<std::string> words) const {
    words.insert(words.begin(), {"env", "DISPLAY=" + display_, "xdotool"});
    return RunCommand(words);
  }

  // The shown windows whose name is exactly the text.
  std::vector<std::string> Windows(const std::string& name) const {
    std::vector<std::string> ids;
    std::istringstream lines(Tool({"search", "--onlyvisible", "--name", "^" + name + "$"}).output);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) ids.push_back(line);
    return ids;
  }

  std::optional<WindowGeometry> Geometry(const std::string& window) const {
    const CommandRun run = Tool({"getwindowgeometry", "--shell", window});
    if (run.exitCode != 0) return std::nullopt;
    WindowGeometry g;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      const int value = std::atoi(line.c_str() + eq + 1);
      if (key == "X") g.x = value;
      else if (key == "Y") g.y = value;
      else if (key == "WIDTH") g.width = value;
      else if (key == "HEIGHT") g.height = value;
    }
    return g;
  }

  // Waits until the condition holds; false when it never did within the limit.
  template <typename Condition>
  static bool WaitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
  }

 private:
  // openbox on the display, once it manages it (it then owns the window manager selection).
  bool StartWindowManager() {
    manager_ = fork();
    if (manager_ == 0) {
      setenv("DISPLAY", display_.c_str(), 1);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
      }
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    return manager_ > 0 && WaitFor([&] {
             const std::string selection = "_NET_SUPPORTING_WM_CHECK";
             return RunCommand({"env", "DISPLAY=" + display_, "xprop", "-root", selection}).output.find("window id") !=
                    std::string::npos;
           });
  }

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string display_;
};

}  // namespace mx::test
