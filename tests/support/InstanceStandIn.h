#pragma once

// A stand-in for the running program on the instance channel, in a child process, for the
// tests of the installer's close. The test links mx_platform_core.

#include "TestEnvironment.h"
#include "platform/core/InstanceChannel.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mx::test {

// How the stand-in meets the close request.
enum class OnClose {
  AnswerThenEnd,  // answers at once and ends a while later, as the program does
  AnswerAndStay,  // answers, but something (a message box) keeps it running
  Refuse,         // answers that it does not close
  EndUnanswered,  // ends before it answers
  DropAndStay,    // hangs up on every caller and runs on
};

// Left by the stand-in just before it ends, as the program saves its settings.
inline std::filesystem::path StandInEndMark() { return TemporaryHome() / "run" / "ended"; }

inline int ListenInPlaceOf(const std::filesystem::path& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  unlink(socketPath.c_str());
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Starts the stand-in for the program named "Mensurix" and returns its process once it listens
// (-1 when it could not start). A stand-in that stays must be killed by the test.
inline pid_t StartStandIn(OnClose how) {
  using namespace std::chrono_literals;
  std::filesystem::remove(StandInEndMark());
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    auto run = [&] {
      platform::InstanceStart start = platform::StartSingleInstance(u"Mensurix", u"");
      if (start.outcome != platform::InstanceStartOutcome::First) return 2;
      if (how == OnClose::DropAndStay) {
        const int listener = ListenInPlaceOf(TemporaryHome() / "run" / "Mensurix.socket");
        if (listener < 0 || write(ready[1], "r", 1) != 1) return 4;
        while (true) close(accept(listener, nullptr, nullptr));
      }
      if (write(ready[1], "r", 1) != 1) return 2;
      pollfd p{start.channel->NotifyDescriptor(), POLLIN, 0};
      std::vector<platform::InstanceRequest> requests;
      while (requests.empty()) {
        if (poll(&p, 1, 20000) != 1) return 3;
        requests = start.channel->TakeRequests();
      }
      if (how == OnClose::Refuse) start.channel->Answer(requests[0].id, false);
      else if (how != OnClose::EndUnanswered) start.channel->Answer(requests[0].id, true);
      if (how == OnClose::AnswerAndStay || how == OnClose::Refuse) pause();
      std::this_thread::sleep_for(300ms);
      std::ofstream(StandInEndMark()) << "saved";
      return 0;
    };
    _exit(run());
  }
  char byte = 0;
  const bool listening = pid > 0 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  close(ready[1]);
  return listening ? pid : -1;
}

inline bool HasEnded(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

inline void StopStandIn(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace mx::test
