// The unit screen's menu bars by version, Copy and Paste through the desktop's clipboard, and
// the popups enabling them.

#include "UnitsUiFixture.h"


#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mx::units {
namespace {

using test::kLength;
using S = UnitScreen;

class UnitScreenMenus : public test::UnitsUiTest {};

TEST_F(UnitScreenMenus, FromVersionFiveTheBarHasUnitAndMenu) {
  UnitScreen screen;
  driver().Open(screen);
  platform::MenuBar* bar = screen.Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->ButtonCount(), 2);
  EXPECT_EQ(bar->ButtonText(0), u"Unit");
  EXPECT_EQ(bar->ButtonCommand(0), S::kCommandChooseCategory);
  EXPECT_EQ(bar->ButtonText(1), u"Menu");
  EXPECT_TRUE(bar->IsDropDown(1));
  for (int command : {S::kCommandSwap, S::kCommandCopy, S::kCommandPaste, S::kCommandCalculator, S::kCommandOptions}) {
    EXPECT_TRUE(bar->HasCommand(command)) << command;
  }
  screen.Close();
}

TEST_F(UnitScreenMenus, BeforeVersionFiveTheBarHasEditToolsAndTheSwapImageWithItsTooltip) {
  os_.Set({4, 20, 0});
  UnitScreen screen;
  driver().Open(screen);
  platform::MenuBar* bar = screen.Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->ButtonCount(), 4);
  EXPECT_EQ(bar->ButtonText(0), u"Unit");
  EXPECT_EQ(bar->ButtonText(1), u"Edit");
  EXPECT_EQ(bar->ButtonText(2), u"Tools");
  EXPECT_EQ(bar->ButtonText(3), u"");
  EXPECT_EQ(bar->ButtonCommand(3), S::kCommandSwap);
  const int side = platform::SmallIconSize();
  EXPECT_FALSE(bar->ButtonImage(3).pixmap(side, side).isNull());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(bar->ButtonImage(i).isNull()) << i;
    EXPECT_EQ(bar->ButtonTooltip(i), u"") << i;
  }
  EXPECT_EQ(bar->ButtonTooltip(3), u"Swap units");

  // The image button swaps.
  StorePair(test::kTemperature, u"°C", u"K");
  screen.Close();
  UnitScreen again;
  driver().Open(again);
  bar = again.Bar();
  bar->PressButton(3);
  driver().Pump();
  EXPECT_EQ(FromUnit(again), u"K");
  EXPECT_EQ(driver().Text(S::kToField), u"-273.1500");
  again.Close();
}

// Copy wants a result, Paste a text on the clipboard; both menu bars open the rule.
TEST_F(UnitScreenMenus, CopyAndPasteAreEnabledOnlyWhenTheyHaveSomethingToDo) {
  for (const int major : {5, 4}) {
    SCOPED_TRACE(major);
    os_.Set({static_cast<std::uint32_t>(major), 2, 0});
    UnitScreen screen;
    driver().Open(screen);
    driver().clipboard.Empty();
    EXPECT_FALSE(driver().IsMenuEnabled(S::kCommandCopy));
    EXPECT_FALSE(driver().IsMenuEnabled(S::kCommandPaste));
    driver().Tap(S::kConvert);
    driver().clipboard.SetText(u"7");
    EXPECT_TRUE(driver().IsMenuEnabled(S::kCommandCopy));
    EXPECT_TRUE(driver().IsMenuEnabled(S::kCommandPaste));
    screen.Close();
  }
}

TEST_F(UnitScreenMenus, CopyAndPasteGoThroughTheDesktopsClipboard) {
  MakeDriver({.desktopClipboard = true});
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  QGuiApplication::clipboard()->clear();
  driver().Type(S::kFromField, QStringLiteral("12.5"));
  driver().Tap(S::kConvert);
  const std::u16string result = driver().Text(S::kToField);
  ASSERT_EQ(result, u"41.0105");

  ASSERT_TRUE(driver().ChooseMenu(S::kCommandCopy));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::ToQString(result));

  // Pasted at the caret of the From field.
  driver().Tap(1014);
  driver().Type(S::kFromField, QStringLiteral("9"));
  screen.Edit(S::kFromField)->SetCaret(0);
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandPaste));
  EXPECT_EQ(driver().Text(S::kFromField), result + u"9");
  screen.Close();
}

TEST_F(UnitScreenMenus, CopyingAnEmptyResultLeavesTheClipboardAsItWas) {
  UnitScreen screen;
  driver().Open(screen);
  driver().clipboard.SetText(u"kept");
  const int writes = driver().clipboard.writes;
  screen.SendCommand(S::kCommandCopy);
  EXPECT_EQ(driver().clipboard.text, u"kept");
  EXPECT_EQ(driver().clipboard.writes, writes);
  screen.Close();
}

}  // namespace
}  // namespace mx::units
