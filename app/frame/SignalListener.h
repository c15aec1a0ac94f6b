#pragma once

// Ends the program as Ctrl+Q does when it is asked to end by a signal: SIGTERM (logging out, a
// service manager), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal closed). The
// handler only writes the signal to a pipe; the event loop reads it and sends the frame the exit
// command, so the open screens close and the settings are saved.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace mx {

class MainFrame;

class SignalListener : public QObject {
 public:
  explicit SignalListener(MainFrame& frame);
  // Puts back the handlers it found.
  ~SignalListener() override;
  SignalListener(const SignalListener&) = delete;
  SignalListener& operator=(const SignalListener&) = delete;

  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

 private:
  void HandleSignals();

  MainFrame& frame_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(kSignals)] = {};
};

}  // namespace mx
