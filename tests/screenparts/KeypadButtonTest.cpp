#include "ScreenDriver.h"
#include "screenparts/KeypadButton.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace mx {
namespace {

using platform::DrawItem;

QImage Paint(DrawItem item) {
  item.rect = QRect(0, 0, 40, 30);
  item.text.push_back(u'7');
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  QFont font = platform::SystemFont();
  font.setStyleStrategy(QFont::NoAntialias);  // the label's pixels take exactly its colour
  painter.setFont(font);
  KeypadButton::Paint(painter, item);
  return image;
}

bool HasColourIn(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(KeypadButton, EdgesFaceAndLabelInTheNormalState) {
  test::ScreenDriver driver;
  const QImage image = Paint({});
  EXPECT_EQ(image.pixelColor(0, 15), KeypadButton::kLightEdge);   // left
  EXPECT_EQ(image.pixelColor(20, 0), KeypadButton::kLightEdge);   // top
  EXPECT_EQ(image.pixelColor(0, 29), KeypadButton::kLightEdge);   // the bottom-left corner
  EXPECT_EQ(image.pixelColor(39, 0), KeypadButton::kDarkEdge);    // right, from the top
  EXPECT_EQ(image.pixelColor(39, 29), KeypadButton::kDarkEdge);
  EXPECT_EQ(image.pixelColor(20, 29), KeypadButton::kDarkEdge);   // bottom
  // The face runs from the top colour to the bottom colour.
  const QColor top = image.pixelColor(3, 1);
  const QColor bottom = image.pixelColor(3, 28);
  EXPECT_NEAR(top.red(), KeypadButton::kFaceTop.red(), 3);
  EXPECT_NEAR(bottom.green(), KeypadButton::kFaceBottom.green(), 3);
  EXPECT_GT(top.green(), bottom.green());
  EXPECT_TRUE(HasColourIn(image, QRect(10, 5, 20, 20), platform::SysColor(platform::SystemColor::WindowText)));
}

TEST(KeypadButton, PressedSwapsTheEdgesAndFillsTheFace) {
  test::ScreenDriver driver;
  const QImage image = Paint({.pressed = true});
  EXPECT_EQ(image.pixelColor(0, 15), KeypadButton::kDarkEdge);
  EXPECT_EQ(image.pixelColor(39, 15), KeypadButton::kLightEdge);
  EXPECT_EQ(image.pixelColor(3, 1), KeypadButton::kFaceBottom);
  EXPECT_EQ(image.pixelColor(3, 28), KeypadButton::kFaceBottom);
  EXPECT_TRUE(HasColourIn(image, QRect(10, 5, 20, 20), platform::SysColor(platform::SystemColor::Window)));
}

TEST(KeypadButton, DisabledTextIsGreyAndFocusIsFramed) {
  test::ScreenDriver driver;
  const QImage disabled = Paint({.disabled = true});
  EXPECT_TRUE(HasColourIn(disabled, QRect(10, 5, 20, 20), platform::SysColor(platform::SystemColor::GrayText)));
  EXPECT_FALSE(HasColourIn(disabled, QRect(10, 5, 20, 20), platform::SysColor(platform::SystemColor::WindowText)));
  const QImage focused = Paint({.focused = true});
  const QColor frame = platform::SysColor(platform::SystemColor::WindowFrame);
  for (const QPoint p : {QPoint(0, 15), QPoint(20, 0), QPoint(39, 15), QPoint(20, 29)}) {
    EXPECT_EQ(focused.pixelColor(p), frame) << p.x() << "," << p.y();
  }
  EXPECT_NE(focused.pixelColor(3, 15), frame);
}

}  // namespace
}  // namespace mx
