#include "bench/common/ScreenBench.h"

#include "app/resources/ProgramResources.h"
#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  mx::platform::OverrideScreenDensity({96, 96});
  mx::platform::PrepareDeviceApplication();
  mx::InstallProgramResources();
  const std::unique_ptr<mx::bench::BenchSetUp> setUp = mx::bench::MakeBenchSetUp();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
