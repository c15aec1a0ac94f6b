/*
 * Runs the single-instance protocol between real processes: one holds the lock and listens on a
 * socket, while forked children play later starts and strangers. The serving side waits on
 * NotifyDescriptor, collects with TakeRequests and replies with Answer under the request's id; the
 * child's exit code then tells how its start ended. The tests meet in one runtime folder, so an
 * instance left running would hold the lock against whatever starts next. A last test covers the
 * in-memory fake of the channel.
 */
#include "platform/core/InstanceChannel.h"

#include "InstanceStandIn.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mx::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ScopedVariable;

// The socket file takes its name from this, so the "Mensurix.socket" paths below have to change
// with it.
constexpr char16_t kProgram[] = u"Mensurix";

// Three attempts 10 ms apart, so that giving up does not take seconds.
InstanceOptions Quick(std::chrono::milliseconds answerWait = 1000ms) {
  InstanceOptions options;
  options.attempts = 3;
  options.interval = 10ms;
  options.answerWait = answerWait;
  return options;
}

fs::path Runtime() { return test::TemporaryHome() / "run"; }

// Runs body in a child process; its result is the child's exit code.
template <typename Body>
pid_t Spawn(Body body) {
  const pid_t pid = fork();
  // _exit skips destructors and exit handlers, so the child neither tears down its inherited copy
  // of the parent's channel nor runs GoogleTest's own shutdown.
  if (pid == 0) _exit(body());
  return pid;
}

struct Served {
  // Stays -1 when the child did not end in time and had to be killed.
  int exitCode = -1;
  std::vector<InstanceRequest> requests;
};

// Serves the channel as the shell's event loop would until the child ends, answering every
// request with done.
Served ServeUntilExit(InstanceChannel& channel, pid_t child, bool done = true) {
  Served served;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{channel.NotifyDescriptor(), POLLIN, 0};
    // The short timeout lets the loop notice the child's end even when no request ever arrives.
    if (poll(&p, 1, 20) > 0) {
      for (InstanceRequest& request : channel.TakeRequests()) {
        // Answered before the move below, while the request is still whole.
        channel.Answer(request.id, done);
        served.requests.push_back(std::move(request));
      }
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      // Death by a signal is reported as a shell does it: SIGKILL, number 9, gives 137.
      served.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return served;
    }
  }
  // Past the deadline a hanging child becomes a failed check rather than a hanging test run, and
  // waiting for it leaves no zombie.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return served;
}

// Waits without a deadline, so it suits only a child that is sure to end by itself.
int ExitCode(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A second start: 1 when it brought the running instance forward (the program's exit code then).
int SecondStart(std::u16string commandLine, InstanceOptions options = {}) {
  // The result is a local, so a channel obtained here is released on return, before Spawn's _exit
  // would skip its destructor. Codes from 10 up keep the other outcomes apart from 1, and a failed
  // check shows which one occurred.
  const InstanceStart start = StartSingleInstance(kProgram, commandLine, options);
  switch (start.outcome) {
    case InstanceStartOutcome::Activated: return 1;
    case InstanceStartOutcome::First: return 10;
    case InstanceStartOutcome::Unanswered: return 11;
    case InstanceStartOutcome::Failed: return 12;
  }
  return 13;
}

TEST(InstanceChannelTest, ASecondStartRaisesTheFirstAndForwardsItsCommandLine) {
  InstanceStart first = StartSingleInstance(kProgram, u"");
  ASSERT_EQ(first.outcome, InstanceStartOutcome::First);
  ASSERT_GE(first.channel->NotifyDescriptor(), 0);
  // Only the owner may read or write the socket; the mask leaves out bits beyond the ordinary
  // rights.
  EXPECT_EQ(fs::status(Runtime() / "Mensurix.socket").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // The empty command line matters too: it must still arrive as one request and not count as
  // nothing to forward.
  for (const std::u16string commandLine : {u"/open \"Zürich €\"", u""}) {
    const Served served = ServeUntilExit(*first.channel, Spawn([&] { return SecondStart(commandLine); }));
    EXPECT_EQ(served.exitCode, 1);
    ASSERT_EQ(served.requests.size(), 1u);
    EXPECT_EQ(served.requests[0].kind, InstanceRequestKind::Activate);
    EXPECT_EQ(served.requests[0].commandLine, commandLine);
  }
}

TEST(InstanceChannelTest, ARefusedRaiseIsTriedAgainAndThenTheStartRunsOnItsOwn) {
  InstanceStart first = StartSingleInstance(kProgram, u"");
  ASSERT_EQ(first.outcome, InstanceStartOutcome::First);
  // Every request is answered with false. Quick allows three attempts, so three requests arrive
  // before the child gives up with 11, Unanswered.
  const Served served = ServeUntilExit(
      *first.channel, Spawn([] { return SecondStart(u"x", Quick()); }), false);
  EXPECT_EQ(served.exitCode, 11);
  EXPECT_EQ(served.requests.size(), 3u);
}

// The pipe orders the two processes: the parent goes on only after the child has reported its
// outcome, or the parent itself might become the first instance. The child then pauses with its
// channel alive, holding the lock but serving nothing.
TEST(InstanceChannelTest, AnInstanceThatNeverAnswersDoesNotKeepTheSecondFromRunning) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t silent = Spawn([&] {
    InstanceStart start = StartSingleInstance(kProgram, u"");
    const char outcome = start.outcome == InstanceStartOutcome::First ? 'f' : 'x';
    if (write(ready[1], &outcome, 1) != 1) return 2;
    pause();
    return 0;
  });
  char outcome = 0;
  ASSERT_EQ(read(ready[0], &outcome, 1), 1);
  EXPECT_EQ(outcome, 'f');

  InstanceStart second = StartSingleInstance(kProgram, u"", Quick(50ms));
  EXPECT_EQ(second.outcome, InstanceStartOutcome::Unanswered);
  ASSERT_TRUE(second.channel);
  // An unanswered start still gets a channel object, one that never delivers anything. Its
  // descriptor of -1 can go straight into a poll set, since poll ignores negative descriptors.
  EXPECT_EQ(second.channel->NotifyDescriptor(), -1);
  EXPECT_TRUE(second.channel->TakeRequests().empty());
  kill(silent, SIGKILL);
  waitpid(silent, nullptr, 0);
}

// A stopped instance still holds its lock, and the kernel queues connections for it until its
// queue is full; after that a blocking connect would never return. Every attempt is bounded, and
// so is the whole search: with the program's own attempts it costs their time and one answer
// wait (3.5 s), not the answer wait of every attempt (27.5 s), before the start runs on.
TEST(InstanceChannelTest, AStoppedInstanceNeverHangsASecondStart) {
  struct Case {
    const char* name;
    InstanceOptions options;
  };
  InstanceOptions queueFilling = Quick(20ms);
  queueFilling.attempts = 40;  // more than the instance's queue holds
  queueFilling.interval = 1ms;
  for (const Case& c : {Case{"more attempts than the queue holds", queueFilling}, Case{"the program's own", {}}}) {
    SCOPED_TRACE(c.name);
    const pid_t stopped = test::StartStandIn(test::OnClose::AnswerAndStay);
    ASSERT_GT(stopped, 0);
    ASSERT_EQ(kill(stopped, SIGSTOP), 0);
    const auto began = std::chrono::steady_clock::now();
    // Run in a child because a connect that never returns could not be broken off from within the
    // test's own thread.
    const pid_t second = Spawn([&] { return SecondStart(u"", c.options); });
    int status = 0;
    bool ended = false;
    // The 15 s limit lies between the 3.5 s a bounded search takes and the 27.5 s of waiting at
    // every attempt, so it catches the slow search as well as a true hang.
    while (!(ended = waitpid(second, &status, WNOHANG) == second) && std::chrono::steady_clock::now() - began < 15s)
      std::this_thread::sleep_for(10ms);
    if (!ended) {
      kill(second, SIGKILL);
      waitpid(second, &status, 0);
      ADD_FAILURE() << "the second start hung";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 11) << "runs on without the stopped instance";
    // A stopped process acts on no signal but SIGKILL until it is continued, so it is woken before
    // being ended.
    kill(stopped, SIGCONT);
    test::StopStandIn(stopped);
  }
}

TEST(InstanceChannelTest, ACrashedFirstInstanceDoesNotKeepLaterStartsFromRunning) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t crashed = Spawn([&] {
    InstanceStart start = StartSingleInstance(kProgram, u"");
    if (start.outcome != InstanceStartOutcome::First) return 2;
    // A program it started lives on after the crash and must not hold the lock.
    const pid_t helper = fork();
    if (helper == 0) {
      // The helper inherits the instance's descriptors at the fork. Unless they close at exec, a
      // lock tied to one of them would stay held for the 30 seconds of sleep and block the next
      // start.
      execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Only the crashing process knows the helper's id, and the test needs it to end the helper
    // afterwards.
    if (write(ready[1], &helper, sizeof helper) != sizeof helper) return 3;
    // SIGKILL leaves no chance for cleanup, so the socket file stays behind and the next start has
    // to replace it.
    raise(SIGKILL);
    return 4;
  });
  pid_t helper = 0;
  ASSERT_EQ(read(ready[0], &helper, sizeof helper), static_cast<ssize_t>(sizeof helper));
  EXPECT_EQ(ExitCode(crashed), 128 + SIGKILL);
  EXPECT_TRUE(fs::exists(fs::symlink_status(Runtime() / "Mensurix.socket")));

  InstanceStart next = StartSingleInstance(kProgram, u"", Quick());
  EXPECT_EQ(next.outcome, InstanceStartOutcome::First);
  ASSERT_TRUE(next.channel);
  // Being first is not enough: another start must reach the new channel through the replaced
  // socket.
  const Served served = ServeUntilExit(*next.channel, Spawn([] { return SecondStart(u"again"); }));
  EXPECT_EQ(served.exitCode, 1);
  kill(helper, SIGKILL);
  waitpid(helper, nullptr, 0);
}

TEST(InstanceChannelTest, TheInstallerCloseIsDoneOnlyWhenTheInstanceHasEnded) {
  using test::OnClose;
  struct Case {
    const char* name;
    OnClose how;
    InstanceCloseOutcome outcome;
  };
  // The outcome hangs on the process ending, not on its answer: one that ends silently counts as
  // Closed, one that agrees but stays counts as NoAnswer. Only a refusal is reported as such.
  const Case cases[] = {
      {"answered, ended later", OnClose::AnswerThenEnd, InstanceCloseOutcome::Closed},
      {"ended without an answer", OnClose::EndUnanswered, InstanceCloseOutcome::Closed},
      {"answered, still running", OnClose::AnswerAndStay, InstanceCloseOutcome::NoAnswer},
      {"refused", OnClose::Refuse, InstanceCloseOutcome::Refused},
      {"dropped, still running", OnClose::DropAndStay, InstanceCloseOutcome::NoAnswer},
  };
  for (const Case& c : cases) {
    const pid_t instance = test::StartStandIn(c.how);
    ASSERT_GT(instance, 0) << c.name;
    EXPECT_EQ(RequestInstanceClose(kProgram, 1500ms), c.outcome) << c.name;
    if (c.outcome == InstanceCloseOutcome::Closed) {
      EXPECT_TRUE(test::HasEnded(instance)) << c.name;
      EXPECT_TRUE(fs::exists(test::StandInEndMark())) << c.name << ": returned before the instance was done";
    } else {
      // Giving up must leave the instance alive. It is then stopped here, since it would hold the
      // lock against the next case.
      EXPECT_FALSE(test::HasEnded(instance)) << c.name;
      test::StopStandIn(instance);
    }
  }
}

TEST(InstanceChannelTest, NothingToCloseWhenNoInstanceHoldsTheLock) {
  // No instance has started yet in this test, so there is neither a lock holder nor anyone to wait
  // for.
  EXPECT_EQ(RequestInstanceClose(kProgram, 1s), InstanceCloseOutcome::NotRunning);
  // A crashed instance leaves its socket file behind, but not its lock.
  const pid_t crashed = test::StartStandIn(test::OnClose::AnswerAndStay);
  ASSERT_GT(crashed, 0);
  test::StopStandIn(crashed);
  EXPECT_TRUE(fs::exists(fs::symlink_status(Runtime() / "Mensurix.socket")));
  EXPECT_EQ(RequestInstanceClose(kProgram, 1s), InstanceCloseOutcome::NotRunning);

  // An instance that holds the lock without a channel cannot be reached, and is not closed.
  InstanceStart first = StartSingleInstance(kProgram, u"");
  ASSERT_EQ(first.outcome, InstanceStartOutcome::First);
  fs::remove(Runtime() / "Mensurix.socket");
  // The lock is held by this very process and must still count as held, which a classic fcntl
  // record lock, owned by the process as a whole, would not provide.
  EXPECT_EQ(RequestInstanceClose(kProgram, 200ms), InstanceCloseOutcome::NoAnswer);
}

// Connects without the client code, so that tests can send bytes of their own choosing. Gives -1
// on failure; otherwise the caller owns the descriptor. The zeroed address and the byte held back
// keep the path terminated.
int RawConnect(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// True when the other end closed (or reset) without a byte of answer.
bool EndsWithoutAnswer(int fd) {
  pollfd p{fd, POLLIN, 0};
  char byte = 0;
  // poll also reports a hang-up. recv then gives 0 for a close and -1 for a reset, while an answer
  // gives 1 and a silent open connection runs into the 5 s timeout; both of these count as false.
  return poll(&p, 1, 5000) == 1 && recv(fd, &byte, 1, 0) <= 0;
}

TEST(InstanceChannelTest, MalformedRequestsAreDroppedAndServingGoesOn) {
  InstanceStart first = StartSingleInstance(kProgram, u"");
  ASSERT_EQ(first.outcome, InstanceStartOutcome::First);
  // Each is nine bytes long, like the request sent in OnlyTheOwningUserIsServed. The explicit
  // lengths keep the zero bytes, at which a plain C string would end.
  const std::string bad[] = {
      std::string("GARBAGE!!"),
      std::string("MXI1\x07\0\0\0\0", 9),
      std::string("MXI1\x01\xFF\xFF\xFF\xFF", 9),
  };
  for (const std::string& bytes : bad) {
    const int fd = RawConnect(Runtime() / "Mensurix.socket");
    ASSERT_GE(fd, 0);
    ASSERT_EQ(send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    pollfd p{first.channel->NotifyDescriptor(), POLLIN, 0};
    // The descriptor wakes for a malformed request too, so a wake-up does not promise that
    // TakeRequests returns something.
    ASSERT_EQ(poll(&p, 1, 5000), 1);
    EXPECT_TRUE(first.channel->TakeRequests().empty());
    EXPECT_TRUE(EndsWithoutAnswer(fd));
    close(fd);
  }
  const Served served = ServeUntilExit(*first.channel, Spawn([] { return SecondStart(u"ok"); }));
  EXPECT_EQ(served.exitCode, 1);
}

TEST(InstanceChannelTest, OnlyTheOwningUserIsServed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  InstanceStart first = StartSingleInstance(kProgram, u"");
  ASSERT_EQ(first.outcome, InstanceStartOutcome::First);
  const fs::path socket = Runtime() / "Mensurix.socket";
  auto stranger = [&] {
    // The group goes first: once the root user id is given up, setgid would no longer be
    // permitted.
    if (setgid(65534) != 0 || setuid(65534) != 0) return 2;
    const int fd = RawConnect(socket);
    if (fd < 0) return 3;  // the folder's rights kept it out
    const std::string request("MXI1\x01\0\0\0\0", 9);
    // MSG_NOSIGNAL turns a closed connection into an EPIPE error instead of a SIGPIPE that would
    // kill the child.
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
      // The running instance may drop a stranger before its request is even sent.
      return errno == EPIPE || errno == ECONNRESET ? 0 : 4;
    return EndsWithoutAnswer(fd) ? 0 : 5;
  };
  Served served = ServeUntilExit(*first.channel, Spawn(stranger));
  EXPECT_EQ(served.exitCode, 3);
  // With the rights opened up, the peer's user id still keeps it out.
  fs::permissions(test::TemporaryHome(), fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(Runtime(), fs::perms::all);
  fs::permissions(socket, fs::perms::all);
  served = ServeUntilExit(*first.channel, Spawn(stranger));
  EXPECT_EQ(served.exitCode, 0);
  EXPECT_TRUE(served.requests.empty());
}

TEST(InstanceChannelTest, WithoutAPrivateRuntimeFolderAPrivateTemporaryOneIsUsed) {
  const fs::path temporary = test::TemporaryHome() / "tmp";
  fs::create_directories(temporary);
  ScopedVariable tmp("TMPDIR", temporary.c_str());
  const fs::path own = temporary / ("Mensurix-" + std::to_string(geteuid()));

  EXPECT_EQ(InstanceFolder(kProgram), Runtime());
  {
    ScopedVariable runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(InstanceFolder(kProgram), own);
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
  }
  const fs::path shared = test::TemporaryHome() / "shared";
  fs::create_directories(shared);
  // Set explicitly because the umask may have removed rights when the folder was created.
  fs::permissions(shared, fs::perms::all);
  {
    ScopedVariable runtime("XDG_RUNTIME_DIR", shared.c_str());
    // The runtime folder is open to everyone and must be passed over. The fallback is opened up as
    // well, but being the user's own folder it is expected to be narrowed back to owner-only
    // rights and used.
    fs::permissions(own, fs::perms::all);
    EXPECT_EQ(InstanceFolder(kProgram), own);
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);

    // A link in the folder's place is never followed.
    fs::remove_all(own);
    fs::create_directory_symlink(shared, own);
    // An empty path means no acceptable folder was found, and a start then fails rather than
    // running in a shared place.
    EXPECT_EQ(InstanceFolder(kProgram), fs::path());
    EXPECT_EQ(StartSingleInstance(kProgram, u"").outcome, InstanceStartOutcome::Failed);
  }
  EXPECT_EQ(StartSingleInstance(u"", u"").outcome, InstanceStartOutcome::Failed);
}

TEST(FakeInstanceChannelTest, PushedRequestsWakeTheDescriptorAndRecordTheirAnswers) {
  FakeInstanceChannel channel;
  pollfd p{channel.NotifyDescriptor(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 0);
  const auto activate = channel.Push(InstanceRequestKind::Activate, u"line");
  const auto close = channel.Push(InstanceRequestKind::Close);
  EXPECT_EQ(poll(&p, 1, 0), 1);
  const auto requests = channel.TakeRequests();
  // Taking the requests quiets the descriptor, though neither has been answered yet: it signals
  // waiting requests, not open answers.
  EXPECT_EQ(poll(&p, 1, 0), 0);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].commandLine, u"line");
  EXPECT_EQ(requests[1].kind, InstanceRequestKind::Close);
  // -1 stands for not answered yet; after Answer it becomes 1 for done or 0 for refused.
  EXPECT_EQ(channel.AnswerTo(activate), -1);
  channel.Answer(activate, true);
  channel.Answer(close, false);
  EXPECT_EQ(channel.AnswerTo(activate), 1);
  EXPECT_EQ(channel.AnswerTo(close), 0);
}

}  // namespace
}  // namespace mx::platform
