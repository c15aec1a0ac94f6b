/*
 * Checks how sizes, dialog units, system metrics and fonts follow the screen density. Most tests
 * force a density with OverrideScreenDensity() and compare the results with fixed pixel values.
 * The forced density is shared state that outlives a test, so those that change it set 96 again at
 * their end. The last test draws text into an image to compare font weights.
 */
#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "platform/qt/Density.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>


namespace mx::platform {
namespace {

struct ScaleCase {
  int n;
  int dpi;
  int expected;
};

TEST(Density, ScaledRoundsHalvesAwayFromZero) {
  // The result is n * dpi / 96: 24 at 131 is 32.75 and gives 33, 1 at 48 is 0.5 and gives 1, and
  // -1 at 48 gives -1.
  const ScaleCase cases[] = {
      {24, 96, 24}, {24, 128, 32}, {24, 131, 33}, {24, 192, 48}, {1, 131, 1}, {1, 192, 2},
      {4, 131, 5},  {13, 128, 17}, {6, 131, 8},   {1, 48, 1},    {3, 32, 1},  {-1, 48, -1},
      {0, 192, 0},  {198, 131, 270},
  };
  for (const ScaleCase& c : cases) EXPECT_EQ(ScaleBy(c.n, c.dpi), c.expected) << c.n << " at " << c.dpi;
}

// Without a density the program forced, the screen's own counts, whatever the environment.
TEST(Density, UnforcedIsTheScreensOwn) {
  test::ScreenDriver driver;
  const test::ScopedVariable dpi("MX_DPI", "192");
  ForgetScreenDensity();
  EXPECT_EQ(ScreenDensity(), (Density{96, 96}));  // the offscreen screen's own density

  OverrideScreenDensity({131, 131});
  EXPECT_EQ(ScreenDensity(), (Density{131, 131}));
  OverrideScreenDensity({96, 96});
}

TEST(Density, DialogUnitsFollowTheScaledBaseUnits) {
  OverrideScreenDensity({96, 96});
  // The base units are 6 and 13 here. The height is the distance between rounded edges: the top is
  // 23 * 13 / 8, rounded to 37, the bottom 36 * 13 / 8 = 58.5, rounded to 59, and the difference
  // is 22.
  EXPECT_EQ(DialogRectToPixels(28, 23, 100, 13), QRect(42, 37, 150, 22));
  EXPECT_EQ(DialogRectToPixels(2, 136, 18, 16), QRect(3, 221, 27, 26));
  OverrideScreenDensity({192, 192});
  EXPECT_EQ(DialogBaseX(), 12);
  EXPECT_EQ(DialogBaseY(), 26);
  EXPECT_EQ(DialogRectToPixels(28, 23, 100, 13), QRect(84, 75, 300, 42));
  OverrideScreenDensity({131, 131});
  EXPECT_EQ(DialogBaseX(), 8);
  EXPECT_EQ(DialogBaseY(), 18);
  EXPECT_EQ(DialogUnitsToX(3), 6);
  EXPECT_EQ(DialogUnitsToY(13), 29);
  OverrideScreenDensity({96, 96});
}

TEST(Density, MetricsAndFontsScale) {
  struct Case {
    int dpi;
    int smallIcon;
    int icon;
    int scrollBar;
    int font8;
    int font9;
  };
  // Font heights come from the points, n * dpi / 72, and not from the height at 96: 8 points at
  // 192 are 21.33, so 21, where doubling 11 would give 22.
  const Case cases[] = {
      {96, 16, 32, 13, 11, 12}, {128, 21, 43, 17, 14, 16}, {131, 22, 44, 18, 15, 16}, {192, 32, 64, 26, 21, 24}};
  test::ScreenDriver driver;  // the device's style
  for (const Case& c : cases) {
    OverrideScreenDensity({c.dpi, c.dpi});
    EXPECT_EQ(SmallIconSize(), c.smallIcon) << c.dpi;
    EXPECT_EQ(IconSize(), c.icon) << c.dpi;
    EXPECT_EQ(VerticalScrollBarWidth(), c.scrollBar) << c.dpi;
    // The boxes of check boxes and radio buttons are as wide as the scroll bar.
    for (const auto metric : {QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight, QStyle::PM_ExclusiveIndicatorWidth,
                              QStyle::PM_ExclusiveIndicatorHeight}) {
      EXPECT_EQ(QApplication::style()->pixelMetric(metric), c.scrollBar) << c.dpi;
    }
    EXPECT_EQ(FontPixelHeight(8, c.dpi), c.font8) << c.dpi;
    EXPECT_EQ(FontPixelHeight(9, c.dpi), c.font9) << c.dpi;
    EXPECT_EQ(SystemFont().pixelSize(), c.font8) << c.dpi;
  }
  OverrideScreenDensity({96, 96});
}

TEST(Density, DialogFontIsTahomaWhenInstalled) {
  test::ScreenDriver driver;
  const QString family = LoadDialogFonts();
  if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
    EXPECT_EQ(family, QStringLiteral("Tahoma"));
    // QFontInfo tells the font that is really used, which can differ from the family asked for.
    EXPECT_EQ(QFontInfo(SystemFont()).family(), QStringLiteral("Tahoma"));
  } else {
    EXPECT_EQ(family, QStringLiteral("DejaVu Sans"));
  }
}

int Ink(const QFont& font) {
  QImage image(300, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Display Options"));
  painter.end();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    // White adds nothing and black adds 255, so smoothed edges count in part.
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  }
  return ink;
}

TEST(Density, BoldTextIsDrawnHeavierThanRegular) {
  test::ScreenDriver driver;
  // Bold must have over a quarter more ink; multiplying before dividing loses less to integer
  // rounding.
  EXPECT_GT(Ink(BoldSystemFont()), Ink(SystemFont()) * 5 / 4);
}

}  // namespace
}  // namespace mx::platform
