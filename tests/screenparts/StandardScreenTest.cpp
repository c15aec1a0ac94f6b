#include "ScreenDriver.h"
#include "screenparts/StandardScreen.h"
#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

using platform::SysColor;
using platform::SystemColor;

constexpr res::ControlTemplate kControls[] = {
    {1018, res::ControlKind::ListView, 0, 0, 160, 100, u"", res::kNoHeader},
};
constexpr res::DialogTemplate kDialog{940, u"Mensurix", u"Tahoma", 8, 160, 100, kControls};

TEST(StandardScreen, TheTitleBandIsPaintedAboveTheMovedControls) {
  for (int dpi : {96, 192}) {
    test::ScreenDriver driver({.dpi = dpi});
    StandardScreen screen(kDialog);
    driver.Open(screen);
    const int band = platform::ScaledY(24);
    EXPECT_EQ(screen.TitleBandHeight(), band);
    EXPECT_EQ(screen.ItemRect(1018).top(), band) << dpi;
    EXPECT_TRUE(driver.device().IsOkShown());

    const QImage page = screen.grab().toImage();
    const int rule = dpi >= 144 ? 2 : 1;
    EXPECT_EQ(page.pixelColor(page.width() - 2, band - 1), QColor(Qt::black)) << dpi;
    EXPECT_EQ(page.pixelColor(page.width() - 2, band - rule), QColor(Qt::black)) << dpi;
    EXPECT_EQ(page.pixelColor(page.width() - 2, band - rule - 1), SysColor(SystemColor::ButtonHighlight)) << dpi;
    // The title starts scaled(8) from the left, in the highlight colour.
    bool titleFound = false;
    int leftmost = page.width();
    for (int y = 0; y < band - rule; ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (page.pixelColor(x, y) == SysColor(SystemColor::Highlight)) {
          titleFound = true;
          leftmost = std::min(leftmost, x);
        }
      }
    }
    EXPECT_TRUE(titleFound) << dpi;
    EXPECT_GE(leftmost, platform::ScaledX(8)) << dpi;
    EXPECT_LE(leftmost, platform::ScaledX(8) + platform::ScaledX(2)) << dpi;
  }
}

TEST(StandardScreen, TheTitleShowsAtMost48CharactersAndFollowsTheWindowText) {
  test::ScreenDriver driver({.dpi = 96, .screen = QSize(1200, 320)});
  StandardScreen screen(kDialog);
  driver.Open(screen);
  const std::u16string title48 = u"Decimal/Sexagesimal Conversion and more text xyz";
  ASSERT_EQ(title48.size(), 48u);
  screen.SetWindowText(title48);
  const QImage shown48 = screen.grab().toImage();
  std::u16string longer60 = title48;
  longer60.append(u" and what follows");
  screen.SetWindowText(longer60);
  const QImage longer = screen.grab().toImage();
  EXPECT_EQ(shown48, longer);
  screen.SetWindowText(u"References");
  EXPECT_NE(screen.grab().toImage(), longer);
}

TEST(StandardScreen, AScreenOpenedAgainStartsFromItsTemplate) {
  test::ScreenDriver driver;
  StandardScreen screen(kDialog);
  driver.Open(screen);
  screen.List(1018)->InsertItem(0, u"row");
  screen.Close();
  EXPECT_EQ(screen.List(1018)->ItemCount(), 1);  // readable after the run
  driver.Open(screen);
  EXPECT_EQ(screen.ItemRect(1018).top(), screen.TitleBandHeight());  // moved down once
  EXPECT_EQ(screen.List(1018)->ItemCount(), 0);
}

TEST(StandardScreen, WithoutABandNothingMoves) {
  test::ScreenDriver driver;
  StandardScreen screen(kDialog, StandardScreen::TitleBand::None);
  driver.Open(screen);
  EXPECT_EQ(screen.TitleBandHeight(), 0);
  EXPECT_EQ(screen.ItemRect(1018).top(), 0);
}

TEST(StandardScreen, OkCancelDoneAndMenuCancelEndTheScreen) {
  const std::pair<int, int> cases[] = {
      {platform::IDOK, 1}, {platform::IDCANCEL, 2}, {platform::IDM_SHAREDDONE, 1}, {platform::IDM_SHAREDCANCEL, 2}};
  for (const auto& [command, result] : cases) {
    test::ScreenDriver driver;
    StandardScreen screen(kDialog);
    EXPECT_EQ(driver.Run(screen, [&](platform::Page& page) { page.SendCommand(command); }), result) << command;
  }
  test::ScreenDriver driver;
  StandardScreen screen(kDialog);
  EXPECT_EQ(driver.Run(screen, [&](platform::Page&) { driver.PressOk(); }), 1);
}

}  // namespace
}  // namespace mx
