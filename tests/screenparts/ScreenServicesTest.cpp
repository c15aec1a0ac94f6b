#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "screenparts/ScreenFont.h"
#include "screenparts/ScreenServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mx {
namespace {

using platform::Hive;

TEST(ScreenFont, HeightWeightAndStyleFollowTheRequest) {
  struct Case {
    int dpi;
    int tenths;
    int pixels;
  };
  for (const Case& c : {Case{96, 90, 12}, Case{96, 80, 11}, Case{128, 90, 16}, Case{131, 80, 15}, Case{192, 90, 24}}) {
    test::ScreenDriver driver({.dpi = c.dpi});
    const QFont font = CreateScreenFont(u"Tahoma", c.tenths, true, false);
    EXPECT_EQ(font.pixelSize(), c.pixels) << c.dpi << " " << c.tenths;
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
  }
  test::ScreenDriver driver;
  const QFont font = CreateScreenFont(u"Tahoma", 90, false, true);
  EXPECT_EQ(font.weight(), QFont::Normal);
  EXPECT_TRUE(font.italic());
  EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
}

TEST(ScreenFont, ClearTypeOnlyWhenTheNumberIsOne) {
  test::ScreenDriver driver;
  EXPECT_FALSE(IsClearTypeOn());  // no key
  EXPECT_EQ(CreateScreenFont(u"Tahoma", 90, false, false).styleStrategy(), QFont::PreferDefault);
  driver.registry.PutDword(Hive::CurrentUser, u"Software\\Microsoft\\Shell", u"ClearType", 1);
  EXPECT_TRUE(IsClearTypeOn());
  EXPECT_EQ(CreateScreenFont(u"Tahoma", 90, false, false).styleStrategy(), QFont::PreferAntialias);
  driver.registry.PutDword(Hive::CurrentUser, u"Software\\Microsoft\\Shell", u"ClearType", 2);
  EXPECT_FALSE(IsClearTypeOn());
  driver.registry.PutText(Hive::CurrentUser, u"Software\\Microsoft\\Shell", u"ClearType", u"1");
  EXPECT_FALSE(IsClearTypeOn());
}

TEST(ScreenServices, CopyLeavesTheClipboardAloneForAnEmptyText) {
  test::ScreenDriver driver;
  platform::Window owner;
  driver.clipboard.SetText(u"kept");
  CopyTextToClipboard(owner, u"");
  EXPECT_EQ(driver.clipboard.text, u"kept");
  EXPECT_EQ(driver.clipboard.writes, 1);
  CopyTextToClipboard(owner, u"0.3048");
  EXPECT_EQ(driver.clipboard.text, u"0.3048");
}

TEST(ScreenServices, HelpOpensTheProgramFoldersFileAtItsAnchor) {
  test::ScreenDriver driver;
  driver.folders.programFolder = test::TemporaryHome() / "program";
  std::filesystem::create_directories(driver.folders.programFolder);
  ShowHelp(u"#unit");
  EXPECT_TRUE(driver.shellOpener.opened.empty());  // no help file: nothing to show
  std::ofstream(driver.folders.programFolder / "Mensurix.htm") << "<html></html>";
  ShowHelp(u"#options");
  ASSERT_EQ(driver.shellOpener.opened.size(), 1u);
  const QString expected = QStringLiteral("file://%1/Mensurix.htm#options")
                               .arg(QString::fromStdString(driver.folders.programFolder.string()));
  EXPECT_EQ(platform::ToQString(driver.shellOpener.opened[0]), expected);
  driver.shellOpener.succeeds = false;
  driver.messageBoxes.Answer(platform::IDOK);
  ShowHelp(u"#unit");  // no program opens it: the user is told
  EXPECT_EQ(driver.shellOpener.opened.size(), 2u);
  ASSERT_EQ(driver.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(driver.messageBoxes.shown[0].text,
            u"The help cannot be shown: no program on this desktop opens the help file Mensurix.htm.\n\n"
            u"Install a web browser, or choose one for web pages in the desktop's settings, and try again.");
}

TEST(ScreenServices, TheCalculatorIsTheSettingOrTheFirstOnThePath) {
  test::ScreenDriver driver;
  platform::Window owner;
  LaunchCalculator(owner);
  EXPECT_TRUE(driver.processes.started.empty());  // none installed: nothing happens

  driver.processes.onPath = {{u"xcalc", u"/usr/bin/xcalc"}, {u"kcalc", u"/usr/bin/kcalc"}};
  LaunchCalculator(owner);
  ASSERT_EQ(driver.processes.started.size(), 1u);
  EXPECT_EQ(driver.processes.started[0].program, u"/usr/bin/kcalc");

  driver.registry.PutText(Hive::CurrentUser, u"Software\\Mensurix\\Device", u"Calculator",
                          u"qalculate-qt \"--title=My calc\"");
  LaunchCalculator(owner);
  ASSERT_EQ(driver.processes.started.size(), 2u);
  EXPECT_EQ(driver.processes.started[1].program, u"qalculate-qt");
  EXPECT_EQ(driver.processes.started[1].arguments, (std::vector<std::u16string>{u"--title=My calc"}));
}

constexpr res::DialogTemplate kBare{950, u"", u"Tahoma", 8, 160, 100, {}};

// The unit screen's two bars, made from the program's resources.
TEST(ScreenServices, MenuBarsComeFromTheirResources) {
  test::ScreenDriver driver;
  platform::Page page(kBare);
  driver.Open(page);
  platform::MenuBar& bar = CreateMenuBar(page, 59394);
  ASSERT_EQ(bar.ButtonCount(), 2);
  EXPECT_EQ(bar.ButtonText(0), u"Unit");
  EXPECT_EQ(bar.ButtonCommand(0), 40040);
  EXPECT_EQ(bar.ButtonText(1), u"Menu");
  ASSERT_TRUE(bar.IsDropDown(1));
  for (int command : {40081, 40024, 40025, 40082, 40026}) EXPECT_TRUE(bar.HasCommand(command)) << command;

  platform::MenuBar& before5 = CreateMenuBar(page, 128);
  ASSERT_EQ(before5.ButtonCount(), 4);
  EXPECT_EQ(before5.ButtonText(1), u"Edit");
  EXPECT_EQ(before5.ButtonText(2), u"Tools");
  EXPECT_EQ(before5.ButtonText(3), u"");
  EXPECT_EQ(before5.ButtonCommand(3), 40081);
  EXPECT_EQ(page.Bar(), &before5);

  EXPECT_TRUE(CreateMenuBar(page).IsEmpty());
}

}  // namespace
}  // namespace mx
