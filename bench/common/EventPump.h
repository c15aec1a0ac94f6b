#pragma once

// What the screen benchmarks let run between their steps, and the one clock of a user's wait:
// from the action to the last repaint it posted.

#include <QCoreApplication>
#include <QObject>

#include <chrono>

namespace mx::bench {

// Lets the posted events (the soft key's command, the repaints) run.
inline void Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

namespace detail {

// Counts the events delivered anywhere in the program while it exists.
class DeliveredEvents : public QObject {
 public:
  DeliveredEvents() { QCoreApplication::instance()->installEventFilter(this); }
  ~DeliveredEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++count;
    return false;
  }
};

}  // namespace detail

// The user's wait for an action: from its start, through what it posts (commands, layouts, the
// repaints of every widget it changed, and what those post in turn) to the end of the last round
// of posted events that delivered any; the idle round that finds nothing is not counted. The
// program and its floor are timed alike. Never inlined, so that callgrind can count the wait
// alone (--toggle-collect='*SecondsToRepainted*').
template <class Action>
[[gnu::noinline]] double SecondsToRepainted(Action action) {
  using Clock = std::chrono::steady_clock;
  constexpr int kMostRounds = 16;
  detail::DeliveredEvents delivered;
  const Clock::time_point start = Clock::now();
  action();
  Clock::time_point end = Clock::now();
  for (int round = 0; round < kMostRounds; ++round) {
    const int before = delivered.count;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (delivered.count == before) break;
    end = Clock::now();
  }
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace mx::bench
