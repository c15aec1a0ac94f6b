#pragma once

// What the screen benchmarks let run between their steps.

#include <QCoreApplication>

namespace mx::bench {

// Lets the posted events (the soft key's command, the repaints) run.
inline void Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace mx::bench
