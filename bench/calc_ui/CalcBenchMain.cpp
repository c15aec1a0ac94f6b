// The calculator screens' benchmarks on the offscreen platform at 96 dpi, in the user's locale,
// which writes the results' separators and the long date.

#include "app/resources/ProgramResources.h"
#include "platform/core/Services.h"
#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/QtLocaleInfo.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  mx::platform::OverrideScreenDensity({96, 96});
  mx::platform::PrepareDeviceApplication();
  mx::InstallProgramResources();
  mx::platform::QtLocaleInfo locale;
  mx::platform::Core().locale = &locale;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
