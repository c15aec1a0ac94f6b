#include "app/frame/SignalListener.h"

#include "app/frame/MainFrame.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace mx {
namespace {

// The pipe's ends; the handler may touch nothing else.
int g_pipe[2] = {-1, -1};

void OnSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
  errno = saved;
}

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : SignalListener::kSignals) sigaddset(&set, number);
  return set;
}

}  // namespace

void SignalListener::HoldSignals() {
  const sigset_t set = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalListener::SignalListener(MainFrame& frame) : frame_(frame) {
  const sigset_t set = EndingSignals();
  if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);  // without a pipe the signals end it as they would
    return;
  }
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalListener::HandleSignals);
  struct sigaction action = {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

SignalListener::~SignalListener() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  delete notifier_;
  for (int& end : g_pipe) {
    close(end);
    end = -1;
  }
}

void SignalListener::HandleSignals() {
  char bytes[16];
  bool asked = false;
  while (read(g_pipe[0], bytes, sizeof bytes) > 0) asked = true;
  if (asked && !frame_.IsDestroyed()) frame_.EndUnattended();
}

}  // namespace mx
