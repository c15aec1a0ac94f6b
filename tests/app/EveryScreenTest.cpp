// Every screen the home screen and its two lists open, run as they run it: Escape goes back as
// the screen's own closing command does, and F1 opens the help file at the screen's own section.

#include "ScreenFixture.h"

#include "screenparts/ScreenOpener.h"
#include "app/screens/HomeEntries.h"
#include "calc/ui/CalculationLauncher.h"
#include "platform/qt/Text.h"
#include "refs/ui/ReferenceLauncher.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <string>
#include <vector>

namespace mx {
namespace {

using platform::IDCANCEL;
using platform::IDOK;

struct ScreenCase {
  const char* name;
  ScreenOpener open;
  const char* anchor;  // the help file's section, without "#"
  int escapeEnd;       // what Escape ends the screen with: what its own closing command gives
};

// By the launchers' indexes. The screens that end only by OK or Done end so on Escape too.
std::vector<ScreenCase> ReferenceCases() {
  const std::span<const ScreenOpener> open = refs::ReferenceScreens();
  return {
      {"dialing codes", open[0], "dialing", IDOK},
      {"city area codes", open[1], "cityarea", IDOK},
      {"emergency numbers", open[2], "emergency", IDOK},
      {"country codes", open[3], "countries", IDOK},
      {"sales tax", open[4], "tax", IDOK},
      {"care labels", open[5], "care", IDOK},
      {"large numbers", open[6], "largenum", IDOK},
      {"display standards", open[7], "display", IDOK},
      {"HDTV and DVD", open[8], "hdtv", IDCANCEL},
      {"voltages", open[9], "sockets", IDCANCEL},
      {"wire gauges", open[10], "wires", IDCANCEL},
      {"clothing sizes", open[11], "clothes", IDOK},
      {"cooking units", open[12], "cooking", IDOK},
      {"anniversaries", open[13], "anniversaries", IDCANCEL},
  };
}

std::vector<ScreenCase> CalculationCases() {
  const std::span<const ScreenOpener> open = calc::CalculationScreens();
  return {
      {"circle", open[0], "circle", IDOK},
      {"electrical", open[1], "elect", IDOK},
      {"area/volume", open[2], "areavol", IDOK},
      {"days between", open[3], "dbtwd", IDOK},
      {"add/subtract days", open[4], "addsub", IDOK},
      {"windchill", open[5], "windchill", IDCANCEL},
      {"humidex", open[6], "windchill", IDOK},
      {"body mass index", open[7], "bmi", IDOK},
      {"tip", open[8], "tip", IDCANCEL},
      {"file transfer time", open[9], "transfer", IDOK},
      {"antenna", open[10], "antenna", IDCANCEL},
      {"number bases", open[11], "numbase", IDCANCEL},
      {"sexagesimal", open[12], "sexa", IDCANCEL},
      {"package comparison", open[13], "pricecmp", IDOK},
      {"euro", open[14], "euro", IDCANCEL},
  };
}

// The currency screen, which asks for its rates file first, has its own test.
std::vector<ScreenCase> HomeCases() {
  const std::span<const HomeEntry> entries = HomeEntries();
  return {
      {"unit conversion", entries[0].open, "unit", IDCANCEL},
      {"references list", entries[2].open, "references", IDCANCEL},
      {"calculations list", entries[3].open, "calculations", IDCANCEL},
      {"options", entries[6].open, "options", IDOK},
      {"about", entries[7].open, "about", IDCANCEL},
  };
}

class EveryScreen : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The stage folder the tests run in holds the delivered help file and data files.
    driver().folders.programFolder = std::filesystem::current_path();
    QFile file(QStringLiteral("Mensurix.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    help_ = QString::fromUtf8(file.readAll());
  }

  // Opens the screen as its list does; on it, F1 then Escape.
  void ExpectHelpAndEscape(const ScreenCase& c) {
    SCOPED_TRACE(c.name);
    bool ended = false;
    int result = 0;
    driver().shellOpener.opened.clear();
    driver().ExpectModal([&](platform::Page& screen) {
      driver().PressKey(Qt::Key_F1);
      driver().PressKey(Qt::Key_Escape);
      ended = screen.HasEnded();
      result = screen.Result();
      if (!ended) screen.EndDialog(IDCANCEL);
    });
    c.open();
    EXPECT_TRUE(ended) << "Escape left the screen open";
    EXPECT_EQ(result, c.escapeEnd);
    ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
    const QString opened = platform::ToQString(driver().shellOpener.opened[0]);
    EXPECT_TRUE(opened.endsWith(QStringLiteral("/Mensurix.htm#") + QLatin1String(c.anchor))) << opened.toStdString();
    const QRegularExpression section(QStringLiteral("<h[1-4][^>]*\\bid=\"%1\"").arg(QLatin1String(c.anchor)));
    EXPECT_EQ(help_.count(section), 1) << c.anchor << " names one section of the help file";
  }

  QString help_;
};

TEST_F(EveryScreen, EachReferenceScreenGoesBackOnEscapeAndOpensItsOwnHelp) {
  for (const ScreenCase& c : ReferenceCases()) ExpectHelpAndEscape(c);
}

TEST_F(EveryScreen, EachCalculatorGoesBackOnEscapeAndOpensItsOwnHelp) {
  for (const ScreenCase& c : CalculationCases()) ExpectHelpAndEscape(c);
}

TEST_F(EveryScreen, EachScreenOfTheHomeScreenGoesBackOnEscapeAndOpensItsOwnHelp) {
  for (const ScreenCase& c : HomeCases()) ExpectHelpAndEscape(c);
}

}  // namespace
}  // namespace mx
