// Where the unit screen puts its pieces at each density and orientation, what it paints, and
// where a tap opens the category chooser.

#include "UnitsUiFixture.h"

#include "units/ui/CategoryChooser.h"
#include "units/ui/UnitButtonSize.h"

#include "screenparts/Keypad.h"
#include "platform/qt/Density.h"

#include <QFontMetrics>

#include <algorithm>
#include <vector>

namespace mx::units {
namespace {

using platform::ScaleBy;
using S = UnitScreen;

constexpr int kKeypadIds[] = {3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 106, 107, 108, 1014};

class UnitScreenLayout : public test::UnitsUiTest {};

TEST_F(UnitScreenLayout, UnitButtonsSitAgainstTheirLabelsAtTheSizeOfTheDensity) {
  struct Row {
    int dpi;
    UnitButtonSize size;
  };
  for (const Row& row : {Row{96, {198, 48}}, Row{128, {264, 64}}, Row{131, {270, 66}}, Row{192, {396, 96}}}) {
    SCOPED_TRACE(row.dpi);
    MakeDriver({.dpi = row.dpi});
    UnitScreen screen;
    driver().Open(screen);
    for (const auto& [buttonId, labelId, fieldId] :
         {std::tuple{S::kFromButton, S::kFromLabel, S::kFromField}, std::tuple{S::kToButton, S::kToLabel, S::kToField}}) {
      const QRect label = screen.ItemRect(labelId);
      const QRect button = screen.ItemRect(buttonId);
      EXPECT_EQ(button.topLeft(), QPoint(label.left() + label.width() + ScaleBy(2, row.dpi), label.top() - ScaleBy(6, row.dpi)));
      EXPECT_EQ(button.size(), QSize(row.size.width, row.size.height));
      // The field lies over the button's upper part, inside it, and the name is written below it.
      const QRect field = screen.ItemRect(fieldId);
      EXPECT_TRUE(button.contains(field)) << buttonId;
      const UnitButton& unit = buttonId == S::kFromButton ? screen.FromButton() : screen.ToButton();
      EXPECT_EQ(unit.FieldHeight(), field.height());
      const int nameTop = button.top() + unit.NameOrigin().y();
      EXPECT_GT(nameTop, field.bottom());
      EXPECT_LE(nameTop + QFontMetrics(unit.Font()).height(), button.bottom() + 1);
      EXPECT_FALSE(screen.isHidden());
    }
    // Nothing overlaps: the To button ends above Convert and the keypad, and every piece is on the page.
    EXPECT_LT(screen.ItemRect(S::kFromButton).bottom(), screen.ItemRect(S::kToButton).top());
    EXPECT_LT(screen.ItemRect(S::kToButton).bottom(), screen.ItemRect(S::kConvert).top());
    EXPECT_LT(screen.ItemRect(S::kToButton).bottom(), screen.ItemRect(3007).top());
    const QRect page(QPoint(0, 0), screen.ClientSize());
    for (int id : {S::kFromButton, S::kToButton, S::kConvert, 3000, 1014}) {
      EXPECT_TRUE(page.contains(screen.ItemRect(id))) << id;
    }
    EXPECT_FALSE(screen.ItemRect(S::kConvert).intersects(screen.ItemRect(3009)));
    screen.Close();
  }
}

TEST_F(UnitScreenLayout, TheKeypadShowsInPortraitAndIsHiddenInLandscape) {
  {
    UnitScreen screen;
    driver().Open(screen);
    for (int id : kKeypadIds) EXPECT_TRUE(screen.Item(id)->isVisible()) << id;
    screen.Close();
  }
  MakeDriver({.screen = QSize(320, 240)});
  UnitScreen screen;
  driver().Open(screen);
  for (int id : kKeypadIds) {
    EXPECT_FALSE(screen.Item(id)->isVisible()) << id;
    EXPECT_FALSE(screen.Item(id)->isEnabled()) << id;
  }
  EXPECT_TRUE(screen.Item(S::kConvert)->isVisible());
  screen.Close();
}

TEST_F(UnitScreenLayout, ConvertKeepsToTheRightEdgeWhenTheScreenIsResized) {
  MakeDriver({.screen = QSize(320, 240)});
  UnitScreen screen;
  driver().Open(screen);
  const auto rightGap = [&] {
    const QRect convert = screen.ItemRect(S::kConvert);
    return screen.ClientSize().width() - (convert.left() + convert.width());
  };
  EXPECT_EQ(rightGap(), 4);
  const QRect before = screen.ItemRect(S::kConvert);
  const QRect fromButton = screen.ItemRect(S::kFromButton);
  driver().Resize(QSize(400, 260));
  EXPECT_EQ(screen.ClientSize().width(), 400);
  EXPECT_EQ(rightGap(), 4);
  EXPECT_EQ(screen.ItemRect(S::kConvert).top(), before.top());
  EXPECT_EQ(screen.ItemRect(S::kConvert).size(), before.size());
  EXPECT_EQ(screen.ItemRect(S::kFromButton), fromButton);
  screen.Close();
}

TEST_F(UnitScreenLayout, TheTitleTabOpensTheChooserAndTheBackgroundDoesNot) {
  UnitScreen screen;
  driver().Open(screen);
  const TitleTab tab = screen.CurrentTitleTab();
  const QFontMetrics metrics(screen.TitleFont());
  EXPECT_EQ(tab.nameArea.width(), 2 * 4 + metrics.horizontalAdvance(QStringLiteral("Temperature")));
  EXPECT_EQ(tab.tapArea, QRect(QPoint(10, 2), QPoint(tab.nameArea.right(), tab.nameArea.bottom())));

  // Beside the tab, below it, and on its rising edge's left: nothing opens (the driver fails the
  // test on a modal page nobody expected).
  for (const QPoint point : {QPoint(tab.tapArea.right() + 6, tab.tapArea.center().y()), QPoint(3, tab.tapArea.top() + 1),
                             QPoint(tab.tapArea.center().x(), tab.tapArea.bottom() + 3),
                             QPoint(screen.width() - 3, screen.height() - 3)}) {
    driver().TapAt(point);
  }
  // Tapped near its corners, the tab opens the chooser each time.
  for (const QPoint point : {tab.tapArea.topLeft(), tab.tapArea.center(), tab.tapArea.bottomRight()}) {
    bool chooser = false;
    driver().ExpectModal([&](platform::Page& page) {
      chooser = dynamic_cast<CategoryChooser*>(&page) != nullptr;
      page.EndDialog(platform::IDCANCEL);
    });
    driver().TapAt(point);
    EXPECT_TRUE(chooser) << point.x() << "," << point.y();
  }
  EXPECT_EQ(driver().PendingModals(), 0);
  screen.Close();
}

// The picture at 96 dpi: gradient, white title line with the black right side of the tab, the
// labels, and the buttons' framed fields.
TEST_F(UnitScreenLayout, ThePaintShowsTheGradientTheTitleTabAndTheLabels) {
  UnitScreen screen;
  driver().Open(screen);
  const QImage picture = screen.grab().toImage();
  const TitleTab tab = screen.CurrentTitleTab();
  const int bottom = picture.height() - 1;
  const auto near = [](QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2;
  };
  EXPECT_TRUE(near(picture.pixelColor(0, bottom), QColor(222, 224, 253))) << picture.pixelColor(0, bottom).name().toStdString();
  EXPECT_TRUE(near(picture.pixelColor(picture.width() - 1, bottom), QColor(154, 169, 245)))
      << picture.pixelColor(picture.width() - 1, bottom).name().toStdString();
  const int base = tab.rightBottom.y();
  EXPECT_EQ(picture.pixelColor(2, base), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(picture.width() - 2, base), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(tab.nameArea.center().x(), tab.rightTop.y()), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(tab.rightTop.x(), (tab.rightTop.y() + base) / 2), QColor(Qt::black));

  const auto hasText = [&](const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (picture.pixelColor(x, y).lightness() < 80) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasText(tab.nameArea.adjusted(1, 1, -1, -1)));
  EXPECT_TRUE(hasText(screen.ItemRect(S::kFromLabel)));
  EXPECT_TRUE(hasText(screen.ItemRect(S::kToLabel)));
  // The unit name under the From field.
  const QRect button = screen.ItemRect(S::kFromButton);
  const QPoint name = button.topLeft() + screen.FromButton().NameOrigin();
  EXPECT_TRUE(hasText(QRect(name, QSize(20, 12))));
  screen.Close();
}

// The keypad's buttons paint every pixel they cover, so the page is not painted under them, and
// the page copies its gradient from one drawing: around its controls the page shows what it
// shows with none on it (a gradient filled around the buttons rounds some columns beside them
// differently).
TEST_F(UnitScreenLayout, AroundItsControlsThePageIsAsPaintedWithoutThem) {
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    MakeDriver({.dpi = dpi});
    UnitScreen screen;
    driver().Open(screen);
    const QImage shown = screen.grab().toImage();
    std::vector<QWidget*> controls;
    for (QWidget* child : screen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) controls.push_back(child);
    }
    for (QWidget* control : controls) control->hide();
    const QImage alone = screen.grab().toImage();
    for (QWidget* control : controls) control->show();
    int compared = 0, differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint at(x, y);
        if (std::any_of(controls.begin(), controls.end(), [&](QWidget* c) { return c->geometry().contains(at); })) continue;
        ++compared;
        differing += shown.pixel(at) != alone.pixel(at);
      }
    }
    EXPECT_GT(compared, shown.width() * shown.height() / 4);
    EXPECT_EQ(differing, 0);
    screen.Close();
  }
}

// A name longer than its button ends before the arrow: the arrow's part of the button looks as
// it does under a short name, at every density.
TEST_F(UnitScreenLayout, ALongUnitNameStopsBeforeTheArrow) {
  constexpr int kAstronomicalDistance = 12;
  for (const int dpi : {96, 128, 131, 192}) {
    SCOPED_TRACE(dpi);
    MakeDriver({.dpi = dpi});
    Settings().Category = kAstronomicalDistance;
    StorePair(kAstronomicalDistance, u"Astronomical unit (A.U. 1996)", u"km");
    UnitScreen screen;
    driver().Open(screen);
    ASSERT_EQ(FromUnit(screen), u"Astronomical unit (A.U. 1996)");
    const QImage picture = screen.grab().toImage();
    const QRect from = screen.ItemRect(S::kFromButton);
    const QRect to = screen.ItemRect(S::kToButton);
    // The arrow, and a little room before its divider.
    const int arrow = from.width() * kUnitButtonArrowLeft / kUnitButtonDesignSize.width - platform::ScaledX(2);
    const int nameTop = screen.FromButton().NameOrigin().y();
    int differing = 0;
    for (int y = nameTop; y < from.height() - 2; ++y) {
      for (int x = arrow; x < from.width(); ++x) {
        if (picture.pixel(from.left() + x, from.top() + y) != picture.pixel(to.left() + x, to.top() + y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "the name runs into the arrow";
    screen.Close();
  }
}

}  // namespace
}  // namespace mx::units
