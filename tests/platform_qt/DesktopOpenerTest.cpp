// The desktop's opener tells when the desktop has no program for a target: xdg-open's exit
// status, watched without waiting.

#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "platform/qt/BrowserCommand.h"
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
    test::ScopedVariable noBrowser("BROWSER", nullptr);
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

// BROWSER, a list of commands as xdg-open reads it, is given the whole address, its section
// too; xdg-open is not asked.
TEST(DesktopOpener, TheUsersBrowserIsGivenTheWholeAddress) {
  test::ScreenDriver driver;
  InstallDesktopServices();
  const fs::path opener = FakeOpener(0);
  const fs::path folder = test::TemporaryHome() / "browser";
  fs::create_directories(folder);
  // The note appears whole: written aside, then moved.
  std::ofstream(folder / "browse") << "#!/bin/sh\necho \"$1\" > '" << (folder / "note").string() << "' && /bin/mv '"
                                   << (folder / "note").string() << "' '" << (folder / "asked").string() << "'\n";
  fs::permissions(folder / "browse", fs::perms::owner_all);
  const std::string browser = (folder / "browse").string();
  test::ScopedVariable path("PATH", opener.c_str());
  for (const std::string& browsers : {"no-such-browser:" + browser, browser + " --page=%s"}) {
    SCOPED_TRACE(browsers);
    fs::remove(opener / "asked");
    fs::remove(folder / "asked");
    test::ScopedVariable chosen("BROWSER", browsers.c_str());
    bool failed = false;
    Shell().shellOpener->OpenReportingFailure(u"file:///tmp/Mensurix.htm#sockets", [&] { failed = true; });
    QElapsedTimer waited;
    waited.start();
    while (!fs::exists(folder / "asked") && waited.elapsed() < 10000) QCoreApplication::processEvents();
    std::string asked;
    std::getline(std::ifstream(folder / "asked"), asked);
    EXPECT_EQ(asked, browsers.ends_with("%s") ? "--page=file:///tmp/Mensurix.htm#sockets"
                                              : "file:///tmp/Mensurix.htm#sockets");
    EXPECT_FALSE(fs::exists(opener / "asked")) << "xdg-open was asked";
    EXPECT_FALSE(failed);
  }
}

// A desktop entry's Exec line as the desktop reads it, the address put for %u and %U.
TEST(DesktopOpener, AnExecLineTakesTheAddressForItsUrlCode) {
  const QString address = QStringLiteral("file:///tmp/Mensurix.htm#tax");
  struct Case {
    const char* exec;
    QStringList command;
  };
  const Case cases[] = {
      {"/bin/echo --new-tab %u", {"/bin/echo", "--new-tab", address}},
      {"\"/bin/echo\" \"two words\" %U %i %c", {"/bin/echo", "two words", address}},
      {"/bin/echo 100%% %u", {"/bin/echo", "100%", address}},
      {"/bin/echo %f", {}},  // a path alone would lose the section
      {"no-such-program %u", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExecCommand(QString::fromUtf8(c.exec), address), c.command) << c.exec;
}

// Without BROWSER, a local page with a section goes to the desktop's program for web pages,
// given the whole address; one that takes only paths leaves it to xdg-open.
TEST(DesktopOpener, TheDesktopsBrowserIsGivenTheWholeAddress) {
  test::ScreenDriver driver;
  InstallDesktopServices();
  const fs::path opener = FakeOpener(0);
  const fs::path folder = test::TemporaryHome() / "desktop";
  fs::create_directories(folder / "data" / "applications");
  std::ofstream(folder / "xdg-mime") << "#!/bin/sh\necho fake-browser.desktop\n";
  fs::permissions(folder / "xdg-mime", fs::perms::owner_all);
  std::ofstream(folder / "browse") << "#!/bin/sh\necho \"$*\" > '" << (folder / "note").string() << "' && /bin/mv '"
                                   << (folder / "note").string() << "' '" << (folder / "asked").string() << "'\n";
  fs::permissions(folder / "browse", fs::perms::owner_all);
  const std::string programs = opener.string() + ":" + folder.string();
  test::ScopedVariable path("PATH", programs.c_str());
  test::ScopedVariable noBrowser("BROWSER", nullptr);
  test::ScopedVariable data("XDG_DATA_HOME", (folder / "data").c_str());
  for (const bool takesAddresses : {true, false}) {
    SCOPED_TRACE(takesAddresses);
    fs::remove(opener / "asked");
    fs::remove(folder / "asked");
    std::ofstream(folder / "data" / "applications" / "fake-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Fake\nExec=\"" << (folder / "browse").string() << "\" "
        << (takesAddresses ? "--new-tab %U" : "%F") << "\n";
    bool failed = false;
    Shell().shellOpener->OpenReportingFailure(u"file:///tmp/Mensurix.htm#tax", [&] { failed = true; });
    const fs::path note = takesAddresses ? folder / "asked" : opener / "asked";
    QElapsedTimer waited;
    waited.start();
    while (!(fs::exists(note) && fs::file_size(note) > 0) && waited.elapsed() < 10000) {
      QCoreApplication::processEvents();
    }
    std::string asked;
    std::getline(std::ifstream(note), asked);
    EXPECT_EQ(asked, takesAddresses ? "--new-tab file:///tmp/Mensurix.htm#tax" : "file:///tmp/Mensurix.htm#tax");
  }
}

}  // namespace
}  // namespace mx::platform
