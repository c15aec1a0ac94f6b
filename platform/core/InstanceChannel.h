#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

// One running instance per user. The first start takes a per-user lock named after the program
// and listens on a local socket beside it; a later start finds the lock taken, connects, sends
// its command line with a raise request and waits for the answer. The installer hooks send a
// close request. Lock and socket lie in $XDG_RUNTIME_DIR, or in "<temp>/<program>-<uid>" (0700)
// when that is not set or not the user's own; only the owning user can connect.

enum class InstanceRequestKind : std::uint8_t { Activate = 1, Close = 2 };

struct InstanceRequest {
  std::uint64_t id = 0;  // what Answer() takes
  InstanceRequestKind kind = InstanceRequestKind::Activate;
  std::u16string commandLine;  // of the second start (Activate); may be empty
};

// The running instance's end, for the shell's event loop.
class InstanceChannel {
 public:
  virtual ~InstanceChannel() = default;
  // Readable while requests wait: watch it with a QSocketNotifier. -1 when nothing listens.
  virtual int NotifyDescriptor() const = 0;
  // The requests that came in; each one's sender waits for its answer.
  virtual std::vector<InstanceRequest> TakeRequests() = 0;
  // done: the window was brought forward (Activate), the close request was handled (Close).
  virtual void Answer(std::uint64_t id, bool done) = 0;
};

struct InstanceOptions {
  int attempts = 25;
  std::chrono::milliseconds interval{100};
  // How long one attempt waits for the running instance to answer. The whole search ends after
  // attempts x interval + answerWait, however many attempts that leaves.
  std::chrono::milliseconds answerWait{1000};
  // Where lock and socket lie; empty for the folder described above.
  std::filesystem::path folder;
};

enum class InstanceStartOutcome {
  First,       // this process holds the lock for its lifetime and listens
  Unanswered,  // another holds the lock but never answered: run on, without a channel
  Activated,   // the running instance was brought forward: end at once
  Failed,      // the lock could not be made: end with an error
};

struct InstanceStart {
  InstanceStartOutcome outcome = InstanceStartOutcome::Failed;
  int error = 0;                              // errno, when Failed
  std::filesystem::path folder;               // when Failed: the folder that could not be used
  std::unique_ptr<InstanceChannel> channel;   // First and Unanswered; keep it for the run
};

InstanceStart StartSingleInstance(std::u16string_view programName, std::u16string_view commandLine,
                                  const InstanceOptions& options = {});

enum class InstanceCloseOutcome {
  NotRunning,  // no instance holds the lock
  Closed,      // the instance has ended: its lock is free
  Refused,     // the instance answered that it did not close
  NoAnswer,    // still running when the wait ended (no channel, no answer, or not ended yet)
};

// Sends a close request to the running instance and waits, within wait in all, until it has
// ended. Its answer only says that it began to close (a message box may still keep it running),
// so the end is the release of its lock, which the kernel makes at the latest when the process
// ends, and then the end of the process that listened.
InstanceCloseOutcome RequestInstanceClose(std::u16string_view programName, std::chrono::milliseconds wait,
                                          const std::filesystem::path& folder = {});

// Whether an instance runs: one holds the lock.
bool InstanceRunning(std::u16string_view programName, const std::filesystem::path& folder = {});

// The folder of lock and socket, made and checked (the user's own, 0700); empty with errno set
// when there is none.
std::filesystem::path InstanceFolder(std::u16string_view programName);
// The private temporary folder used when $XDG_RUNTIME_DIR is not the user's own, whether or
// not it can be used.
std::filesystem::path TemporaryInstanceFolder(std::u16string_view programName);

// The test double: requests pushed by the test, answers recorded. Its descriptor is readable
// while pushed requests wait, so a QSocketNotifier fires as for the real channel.
class FakeInstanceChannel : public InstanceChannel {
 public:
  FakeInstanceChannel();
  ~FakeInstanceChannel() override;
  FakeInstanceChannel(const FakeInstanceChannel&) = delete;
  FakeInstanceChannel& operator=(const FakeInstanceChannel&) = delete;

  std::uint64_t Push(InstanceRequestKind kind, std::u16string commandLine = {});
  // The answer given to a request, -1 while none was given.
  int AnswerTo(std::uint64_t id) const;

  int NotifyDescriptor() const override { return event_; }
  std::vector<InstanceRequest> TakeRequests() override;
  void Answer(std::uint64_t id, bool done) override;

 private:
  int event_;
  std::uint64_t lastId_ = 0;
  std::vector<InstanceRequest> waiting_;
  std::vector<std::pair<std::uint64_t, bool>> answers_;
};

}  // namespace mx::platform
