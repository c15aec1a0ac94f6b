#pragma once

// Test doubles of the shell's and the core's services: they record what the program asked for
// and answer as the test says.

#include "CoreDoubles.h"
#include "platform/core/Downloader.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/qt/ShellServices.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mx::test {

class FakeClipboard : public platform::Clipboard {
 public:
  bool HasUnicodeText() override { return hasText; }
  std::u16string GetText() override { return hasText ? text : std::u16string(); }
  void SetText(std::u16string_view value) override;
  void Empty() {
    text.clear();
    hasText = false;
  }

  std::u16string text;
  bool hasText = false;
  int writes = 0;
};

class FakeBeeper : public platform::Beeper {
 public:
  void WarningBeep() override { ++beeps; }
  int beeps = 0;
};

class FakeWaitCursor : public platform::WaitCursor {
 public:
  void Show() override {
    ++depth;
    ++shown;
  }
  void Hide() override { --depth; }
  int depth = 0;
  int shown = 0;
};

// Answers boxes with the queued commands; a box nobody expected fails the test and is
// answered with its cancel.
class FakeMessageBoxes : public platform::MessageBoxes {
 public:
  struct Box {
    std::u16string text;
    std::u16string caption;
    platform::MessageBoxIcon icon;
    platform::MessageBoxButtons buttons;
  };
  int Show(std::u16string_view text, std::u16string_view caption, platform::MessageBoxIcon icon,
           platform::MessageBoxButtons buttons) override;
  void Answer(int command) { answers.push_back(command); }

  std::vector<Box> shown;
  std::deque<int> answers;
};

class FakeShellOpener : public platform::ShellOpener {
 public:
  bool Open(std::u16string_view target) override {
    opened.emplace_back(target);
    return succeeds;
  }
  std::vector<std::u16string> opened;
  bool succeeds = true;
};

class FakeProcessLauncher : public platform::ProcessLauncher {
 public:
  struct Start {
    std::u16string program;
    std::vector<std::u16string> arguments;
  };
  bool Start(std::u16string_view program, const std::vector<std::u16string>& arguments) override {
    started.push_back({std::u16string(program), arguments});
    return succeeds;
  }
  std::u16string FindProgram(std::u16string_view name) override {
    const auto found = onPath.find(std::u16string(name));
    return found == onPath.end() ? std::u16string() : found->second;
  }

  std::map<std::u16string, std::u16string> onPath;  // program name -> its path
  std::vector<struct Start> started;
  bool succeeds = true;
};

// Core's in-memory hives, with values put in one call.
class FakeRegistry : public platform::MemoryRegistry {
 public:
  // Stores a value, creating its key.
  void PutDword(platform::Hive hive, std::u16string_view path, std::u16string_view name, std::uint32_t value);
  void PutText(platform::Hive hive, std::u16string_view path, std::u16string_view name, std::u16string_view text);

  // The times the user's hive was written, as a registry on disk would write its file, and for
  // each write whether it was marked as values a start makes again (SetRemade).
  int userHiveWrites = 0;
  std::vector<bool> userHiveWritesRemade;
  void SetRemade(platform::Hive hive, bool on) override {
    if (hive == platform::Hive::CurrentUser) userRemade_ = on;
  }

 protected:
  bool Persist(platform::Hive hive, const std::vector<platform::RegChange>& changes) override;

 private:
  bool userRemade_ = false;
};

// Answers fetches with the queued results, in order, and records every request. Like the real
// download it blocks for `delay` in a nested loop that leaves the window system's input waiting,
// calls duringFetch inside that loop (where a test presses keys or closes the screen), and
// refuses a second fetch meanwhile. A fetch with no queued answer fails the test and fails as a
// network error.
class FakeDownloader : public platform::Downloader {
 public:
  platform::DownloadResult Fetch(const platform::DownloadRequest& request) override;
  bool Fetching() const override { return fetching_; }

  // A body answered with status 200, or another outcome (a status for HttpError).
  void AnswerBody(std::string body);
  void AnswerFailure(platform::DownloadOutcome outcome, int httpStatus = 0);

  std::deque<platform::DownloadResult> answers;
  std::vector<platform::DownloadRequest> requests;
  int refused = 0;  // fetches asked for while one ran
  std::chrono::milliseconds delay{0};
  std::function<void()> duringFetch;

 private:
  bool fetching_ = false;
};

}  // namespace mx::test
