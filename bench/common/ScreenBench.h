#pragma once

// What the screen benchmarks share: one main() (ScreenBenchMain.cpp: the offscreen platform
// unless QT_QPA_PLATFORM names another, 96 dpi, the device's look and the program's resources)
// and the loop that times a page from its making to its first paint.

#include "bench/common/EventPump.h"
#include "platform/qt/Device.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace mx::bench {

// What one benchmark program keeps around its runs (services, stress files): made before the
// first benchmark, destroyed after the last.
class BenchSetUp {
 public:
  virtual ~BenchSetUp() = default;
};

// Each program on the shared main() defines it; nothing when the program needs nothing.
std::unique_ptr<BenchSetUp> MakeBenchSetUp();

// From making a page to its first paint, anew in each iteration, on a device screen shown
// before the first: open() makes the page and opens it (and may fill it), returned as a
// std::unique_ptr, and the repaints it posted run; shows(page) tells whether the painted page
// holds what it should, and the runs end with the error `fault` when it does not.
template <class Open, class Shows>
void OpenToFirstPaint(benchmark::State& state, Open open, Shows shows, const char* fault) {
  platform::Device device;
  device.show();
  Pump();
  for (auto _ : state) {
    {
      decltype(open()) page;
      const double seconds = SecondsToRepainted([&] { page = open(); });
      if (!shows(*page)) {
        state.SkipWithError(fault);
        break;
      }
      state.SetIterationTime(seconds);
      page->Close();
    }
    Pump();
  }
}

// The opener for OpenToFirstPaint of a screen made without arguments.
template <class Screen>
std::unique_ptr<Screen> OpenedScreen() {
  auto screen = std::make_unique<Screen>();
  screen->Open();
  return screen;
}

}  // namespace mx::bench
