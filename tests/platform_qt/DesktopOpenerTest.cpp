// The desktop's opener tells when the desktop has no program for a target: xdg-open's exit
// status, watched without waiting.

#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/ShellServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <fstream>

namespace mx::platform {
namespace {

namespace fs = std::filesystem;

// An xdg-open of the test's own that ends with this status and notes the address it was given.
fs::path FakeOpener(int status) {
  const fs::path folder = test::TemporaryHome() / ("opener-" + std::to_string(status));
  fs::create_directories(folder);
  std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$1\" > '" << (folder / "asked").string() << "'\nexit "
                                    << status << "\n";
  fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  return folder;
}

TEST(DesktopOpener, AHandlerThatIsMissingIsReportedAndOneThatOpensIsNot) {
  test::ScreenDriver driver;
  InstallDesktopServices();  // the desktop's opener in place of the driver's; the driver puts its own back
  for (const auto& [status, reported] : {std::pair{3, true}, std::pair{0, false}}) {
    SCOPED_TRACE(status);
    const fs::path folder = FakeOpener(status);
    test::ScopedVariable path("PATH", folder.c_str());
    bool failed = false;
    Shell().shellOpener->OpenReportingFailure(u"file:///tmp/Mensurix.htm#unit", [&] { failed = true; });
    // The run's end reaches the loop a moment after the script has written its note.
    QElapsedTimer waited;
    waited.start();
    while (!failed && waited.elapsed() < (fs::exists(folder / "asked") ? 1500 : 10000))
      QCoreApplication::processEvents();
    EXPECT_EQ(failed, reported);
    std::string asked;
    std::getline(std::ifstream(folder / "asked"), asked);
    EXPECT_EQ(asked, "file:///tmp/Mensurix.htm#unit");
  }
}

}  // namespace
}  // namespace mx::platform
