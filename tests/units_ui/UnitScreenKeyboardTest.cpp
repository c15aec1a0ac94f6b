// The unit screen from the keyboard: Enter converts, F9 and F10 are the soft keys, Tab passes
// the keypad by and reaches Convert, which a tap presses without taking the focus.

#include "UnitsUiFixture.h"

#include "screenparts/Keypad.h"
#include "platform/qt/MenuBar.h"

#include <QApplication>
#include <QTest>

namespace mx::units {
namespace {

using test::kLength;
using S = UnitScreen;

class UnitScreenKeyboard : public test::UnitsUiTest {};

TEST_F(UnitScreenKeyboard, EnterInTheFromFieldConvertsAsConvertDoes) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    driver().Tap(kKeyClear);
    driver().Type(S::kFromField, QStringLiteral("12.5"));
    screen.SetItemText(S::kToField, u"");
    driver().PressKey(enter);
    EXPECT_EQ(driver().Text(S::kToField), u"41.0105") << enter;
    EXPECT_EQ(QApplication::focusWidget(), screen.Item(S::kFromField));
  }
  EXPECT_FALSE(screen.HasEnded()) << "Enter does not end the screen";
  screen.Close();
}

// A tap on Convert never takes the focus from the From field, not even while the button is
// down; from the keyboard Tab reaches Convert and Space presses it, which gives the focus back.
TEST_F(UnitScreenKeyboard, ConvertLeavesTheFocusInTheFromFieldByTapAndByKey) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"ft");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("12.5"));
  QWidget* convert = screen.Item(S::kConvert);
  const QPoint centre = convert->rect().center();
  QTest::mousePress(convert, Qt::LeftButton, {}, centre);
  EXPECT_EQ(QApplication::focusWidget(), screen.Item(S::kFromField)) << "while Convert is down";
  QTest::mouseRelease(convert, Qt::LeftButton, {}, centre);
  driver().Pump();
  EXPECT_EQ(driver().Text(S::kToField), u"41.0105");
  EXPECT_EQ(QApplication::focusWidget(), screen.Item(S::kFromField));

  screen.SetItemText(S::kToField, u"");
  driver().Focus(S::kConvert);
  ASSERT_EQ(QApplication::focusWidget(), convert);
  driver().PressKey(Qt::Key_Space);
  EXPECT_EQ(driver().Text(S::kToField), u"41.0105");
  EXPECT_EQ(QApplication::focusWidget(), screen.Item(S::kFromField));
  screen.Close();
}

TEST_F(UnitScreenKeyboard, F9AndF10PressTheSoftKeysWhichSayTheirKeys) {
  UnitScreen screen;
  driver().Open(screen);
  platform::MenuBar* bar = screen.Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ShownTooltip(0), u"Unit (F9)");
  EXPECT_EQ(bar->ShownTooltip(1), u"Menu (F10)");

  driver().PressKey(Qt::Key_F10);
  ASSERT_NE(bar->OpenMenu(), nullptr) << "F10 opens the right soft key's menu";
  bar->OpenMenu()->close();
  driver().Pump();

  driver().ExpectModal([](platform::Page& chooser) { chooser.EndDialog(platform::IDCANCEL); });
  driver().PressKey(Qt::Key_F9);
  EXPECT_EQ(driver().PendingModals(), 0) << "F9 is the left soft key, Unit, which opens the chooser";
  screen.Close();

  // The bar before version 5: the last drop-down is the right soft key; the swap button keeps
  // its own tooltip.
  os_.Set({4, 20, 0});
  UnitScreen older;
  driver().Open(older);
  EXPECT_EQ(older.Bar()->ShownTooltip(0), u"Unit (F9)");
  EXPECT_EQ(older.Bar()->ShownTooltip(1), u"");
  EXPECT_EQ(older.Bar()->ShownTooltip(2), u"Tools (F10)");
  EXPECT_EQ(older.Bar()->ShownTooltip(3), u"Swap units");
  older.Close();
}

TEST_F(UnitScreenKeyboard, TabPassesTheKeypadBy) {
  UnitScreen screen;
  driver().Open(screen);
  std::vector<int> reached;
  int onOk = 0;
  for (int i = 0; i < 12; ++i) {
    driver().PressKey(Qt::Key_Tab);
    if (QApplication::focusWidget() == driver().device().NavigationBar()) {
      ++onOk;  // the title bar's OK, once a round
      continue;
    }
    const auto* control = dynamic_cast<const platform::Control*>(QApplication::focusWidget());
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(Keypad::IsKeypadButton(control->ControlId())) << control->ControlId();
    reached.push_back(control->ControlId());
  }
  for (int id : {S::kFromField, S::kFromButton, S::kToButton, S::kConvert}) {
    EXPECT_NE(std::find(reached.begin(), reached.end(), id), reached.end()) << id;
  }
  EXPECT_GE(onOk, 1);
  // A tap on a key leaves the focus in the field it types into.
  driver().Focus(S::kFromField);
  driver().Tap(kKeyDigit0 + 5);
  EXPECT_EQ(QApplication::focusWidget(), screen.Item(S::kFromField));
  EXPECT_EQ(driver().Text(S::kFromField), u"5");
  screen.Close();
}

}  // namespace
}  // namespace mx::units
