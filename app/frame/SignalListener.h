#pragma once

// Ends the program as Ctrl+Q does when it is asked to end by a signal: SIGTERM (logging out, a
// service manager), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal closed). The
// handler only writes the signal to a pipe; the event loop reads it and ends the frame unattended
// (a box waiting for an answer is closed), so the open screens close and the settings are saved.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace mx {

class MainFrame;

class SignalListener : public QObject {
 public:
  // Takes the signals from here on, those held since HoldSignals too.
  explicit SignalListener(MainFrame& frame);
  // Puts back the handlers it found.
  ~SignalListener() override;
  SignalListener(const SignalListener&) = delete;
  SignalListener& operator=(const SignalListener&) = delete;

  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

  // Called first thing, before any thread is made: the signals wait until the listener is there
  // to hear them, so one that comes while the program starts ends it as well, and the threads
  // made meanwhile inherit the mask and leave the signals to the main thread.
  static void HoldSignals();

 private:
  void HandleSignals();

  MainFrame& frame_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(kSignals)] = {};
};

}  // namespace mx
