// Every screen the home screen and its two lists open, run as they run it: Escape goes back as
// the screen's own closing command does, and F1 opens the help file at the screen's own section.

#include "ScreenFixture.h"

#include "screenparts/ScreenOpener.h"
#include "app/screens/HomeEntries.h"
#include "calc/ui/CalculationEntries.h"
#include "platform/qt/Text.h"
#include "currency/ui/RatesInfoScreen.h"
#include "refs/ui/ReferenceEntries.h"
#include "refs/ui/TaxInfoPage.h"
#include "units/UnitCategory.h"
#include "units/ui/CategoryChooser.h"
#include "units/ui/UnitListScreen.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <string>
#include <vector>

namespace mx {
namespace {

using platform::IDCANCEL;
using platform::IDOK;

// The opener of the row with this title; null, failing the test, when no row has it.
ScreenOpener RowOpener(std::span<const EntryRow> rows, std::u16string_view title) {
  for (const EntryRow& row : rows) {
    if (row.title == title) return row.open;
  }
  ADD_FAILURE() << "no row " << platform::ToQString(title).toStdString();
  return nullptr;
}

struct ScreenCase {
  const char* name;
  ScreenOpener open;
  const char* anchor;  // the help file's section, without "#"
  int escapeEnd;       // what Escape ends the screen with: what its own closing command gives
};

// By the rows' titles. The screens that end only by OK or Done end so on Escape too.
std::vector<ScreenCase> ReferenceCases() {
  const std::span<const EntryRow> rows = refs::ReferenceEntries();
  return {
      {"dialing codes", RowOpener(rows, u"International dialing codes"), "dialing", IDOK},
      {"city area codes", RowOpener(rows, u"City area codes"), "cityarea", IDOK},
      {"emergency numbers", RowOpener(rows, u"Worldwide emergency numbers"), "emergency", IDOK},
      {"country codes", RowOpener(rows, u"Country/Region codes"), "countries", IDOK},
      {"sales tax", RowOpener(rows, u"Sales tax/VAT rates"), "tax", IDOK},
      {"care labels", RowOpener(rows, u"Clothing care labels"), "care", IDOK},
      {"large numbers", RowOpener(rows, u"Names of large numbers"), "largenum", IDOK},
      {"display standards", RowOpener(rows, u"Digital display standards"), "display", IDOK},
      {"HDTV and DVD", RowOpener(rows, u"HDTV systems and DVD regions"), "hdtv", IDCANCEL},
      {"voltages", RowOpener(rows, u"World voltages and sockets"), "sockets", IDCANCEL},
      {"wire gauges", RowOpener(rows, u"American wire gauge sizes"), "wires", IDCANCEL},
      {"clothing sizes", RowOpener(rows, u"Clothing sizes"), "clothes", IDOK},
      {"cooking units", RowOpener(rows, u"Cooking units"), "cooking", IDOK},
      {"anniversaries", RowOpener(rows, u"Wedding anniversary gifts"), "anniversaries", IDCANCEL},
  };
}

std::vector<ScreenCase> CalculationCases() {
  const std::span<const EntryRow> rows = calc::CalculationEntries();
  return {
      {"circle", RowOpener(rows, u"Circle related"), "circle", IDOK},
      {"electrical", RowOpener(rows, u"Electrical units"), "elect", IDOK},
      {"area/volume", RowOpener(rows, u"Area/Volume"), "areavol", IDOK},
      {"days between", RowOpener(rows, u"Days between dates"), "dbtwd", IDOK},
      {"add/subtract days", RowOpener(rows, u"Add/Subtract days"), "addsub", IDOK},
      {"windchill", RowOpener(rows, u"Windchill"), "windchill", IDCANCEL},
      {"humidex", RowOpener(rows, u"Humidex"), "windchill", IDOK},
      {"body mass index", RowOpener(rows, u"Body mass index"), "bmi", IDOK},
      {"tip", RowOpener(rows, u"Tip calculator"), "tip", IDCANCEL},
      {"file transfer time", RowOpener(rows, u"File transfer time"), "transfer", IDOK},
      {"antenna", RowOpener(rows, u"Amateur vertical antenna"), "antenna", IDCANCEL},
      {"number bases", RowOpener(rows, u"Number base conversion"), "numbase", IDCANCEL},
      {"sexagesimal", RowOpener(rows, u"Decimal/Sexagesimal"), "sexa", IDCANCEL},
      {"package comparison", RowOpener(rows, u"Package comparison"), "pricecmp", IDOK},
      {"euro", RowOpener(rows, u"Euro fixed rate conversion"), "euro", IDCANCEL},
  };
}

// The currency screen, which asks for its rates file first, has its own test.
std::vector<ScreenCase> HomeCases() {
  const std::span<const EntryRow> rows = HomeEntries();
  return {
      {"unit conversion", RowOpener(rows, u"Unit conversion"), "unit", IDCANCEL},
      {"references list", RowOpener(rows, u"References"), "references", IDCANCEL},
      {"calculations list", RowOpener(rows, u"Calculations"), "calculations", IDCANCEL},
      {"options", RowOpener(rows, u"Options"), "options", IDOK},
      {"about", RowOpener(rows, u"About"), "about", IDCANCEL},
  };
}

// The screens the working screens open.
std::vector<ScreenCase> InnerCases() {
  return {
      {"category chooser", [] { units::CategoryChooser(0).RunModal(); }, "category", IDCANCEL},
      {"unit list", [] { units::UnitListScreen(*units::CreateUnitCategory(0), 0).RunModal(); }, "converting",
       IDCANCEL},
      {"rates information",
       [] { currency::OpenRatesInfoScreen(platform::DateTime{.year = 2012, .month = 1, .day = 3}); }, "rates",
       IDCANCEL},
      {"tax information", &refs::RunTaxInfoPage, "tax", IDOK},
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
    ASSERT_NE(c.open, nullptr);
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

TEST_F(EveryScreen, EachScreenOpenedFromAWorkingScreenGoesBackOnEscapeAndOpensItsOwnHelp) {
  for (const ScreenCase& c : InnerCases()) ExpectHelpAndEscape(c);
}

}  // namespace
}  // namespace mx
