#include "tools/render/KeypadScreen.h"
#include "ScreenDriver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

namespace mx {
namespace {

using render::KeypadScreen;

class KeypadTest : public ::testing::Test {
 protected:
  void SetUp() override { driver.Open(screen); }
  void Press(std::initializer_list<int> keys) {
    for (int key : keys) driver.Tap(key);
  }
  test::ScreenDriver driver;
  KeypadScreen screen;
};

// A screen reader says the word a symbol key stands for; a digit or a letter reads as itself.
TEST_F(KeypadTest, SymbolKeysHaveSpokenNames) {
  const std::pair<int, const char*> kNames[] = {
      {kKeyBackspace, "Backspace"}, {kKeyClear, "Clear"}, {kKeyPoint, "Decimal point"},
      {kKeyMinus, "Minus"},         {kKeyDigit0 + 7, "7"}, {kKeyHexA, "A"},
  };
  for (const auto& [id, name] : kNames) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(screen.Item(id))->text(QAccessible::Name), QString::fromUtf8(name))
        << name;
  }
}

TEST_F(KeypadTest, DigitsAndPointAppendAndKeepTheFocusInTheField) {
  Press({3001, 3002, 106, 3005});
  EXPECT_EQ(driver.Text(102), u"12.5");
  EXPECT_EQ(QApplication::focusWidget(), screen.Edit(102));
  EXPECT_EQ(screen.Edit(102)->Caret(), 4);
  Press({106, 106});  // repeated points are not filtered
  EXPECT_EQ(driver.Text(102), u"12.5..");
  Press({3020, 3025});
  EXPECT_EQ(driver.Text(102), u"12.5..AF");
  EXPECT_EQ(driver.beeper.beeps, 0);
}

TEST_F(KeypadTest, MinusGoesBeforeTheFirstCharacterEachTime) {
  Press({3001, 3002, 107});
  EXPECT_EQ(driver.Text(102), u"-12");
  Press({107});
  EXPECT_EQ(driver.Text(102), u"--12");
}

TEST_F(KeypadTest, AFullFieldBeepsAndStaysAsItIs) {
  const std::u16string almost(47, u'1');
  std::u16string full = almost;
  full.push_back(u'7');
  screen.Edit(102)->SetText(almost);
  Press({3007});
  EXPECT_EQ(driver.Text(102), full);
  EXPECT_EQ(driver.beeper.beeps, 0);
  Press({3008});
  EXPECT_EQ(driver.Text(102), full);
  EXPECT_EQ(driver.beeper.beeps, 1);
  Press({107});  // the minus obeys the limit too
  EXPECT_EQ(driver.Text(102), full);
  EXPECT_EQ(driver.beeper.beeps, 2);
}

// The limit binds the keys, not the program: a field it filled past the limit keeps its text.
TEST_F(KeypadTest, AFieldFilledPastItsLimitKeepsItsTextAndTakesNoKey) {
  const std::u16string longer(50, u'4');
  screen.Edit(102)->SetText(longer);
  EXPECT_EQ(driver.Text(102), longer);
  Press({3007, 107});
  EXPECT_EQ(driver.Text(102), longer);
  EXPECT_EQ(driver.beeper.beeps, 2);
  screen.Edit(102)->SetCaretToEnd();  // a text the program set starts with the caret at its start
  Press({kKeyBackspace, kKeyBackspace, 3007});
  EXPECT_EQ(driver.Text(102), std::u16string(48, u'4'));
  EXPECT_EQ(driver.beeper.beeps, 3);
}

TEST_F(KeypadTest, AReadOnlyOrDisabledTargetBeeps) {
  screen.Edit(104)->SetText(u"3.5");
  driver.Focus(104);
  Press({3001, 107, 106});
  EXPECT_EQ(driver.Text(104), u"3.5");
  EXPECT_EQ(driver.beeper.beeps, 3);
  screen.keypad.SetTarget(screen.Edit(105));
  Press({3001});
  EXPECT_EQ(driver.beeper.beeps, 4);
  EXPECT_EQ(driver.Text(105), u"");
}

TEST_F(KeypadTest, ClearEmptiesEvenAReadOnlyField) {
  screen.Edit(104)->SetText(u"3.5");
  driver.Focus(104);
  Press({1014});
  EXPECT_EQ(driver.Text(104), u"");
  EXPECT_EQ(QApplication::focusWidget(), screen.Edit(104));
  EXPECT_EQ(driver.beeper.beeps, 0);
}

TEST_F(KeypadTest, BackspaceDeletesBeforeTheCaret) {
  Press({3001, 3002, 3003});
  screen.Edit(102)->SetCaret(2);
  Press({108});
  EXPECT_EQ(driver.Text(102), u"13");
  EXPECT_EQ(screen.Edit(102)->Caret(), 1);
  Press({108, 108});
  EXPECT_EQ(driver.Text(102), u"3");
}

TEST_F(KeypadTest, WithoutATargetEveryTypingKeyBeeps) {
  screen.keypad.SetTarget(nullptr);
  Press({3001, 107});
  EXPECT_EQ(driver.beeper.beeps, 2);
  EXPECT_EQ(driver.Text(102), u"");
}

TEST_F(KeypadTest, TheKeyboardTypesIntoTheSameField) {
  driver.Type(102, QStringLiteral("4"));
  Press({3002});
  EXPECT_EQ(driver.Text(102), u"42");
}

TEST(KeypadLayout, HiddenOnLandscapeAndSquareScreens) {
  struct Case {
    QSize size;
    bool hidden;
  };
  for (const Case& c : {Case{QSize(240, 320), false}, Case{QSize(320, 240), true}, Case{QSize(240, 240), true}}) {
    test::ScreenDriver driver({.screen = c.size});
    KeypadScreen screen;
    driver.Open(screen);
    EXPECT_EQ(screen.hidden, c.hidden) << c.size.width() << "x" << c.size.height();
    for (int id : {3000, 3001, 3009, 106, 107, 108, 1014, 3020}) {
      EXPECT_EQ(screen.Item(id)->isVisible(), !c.hidden) << id;
      EXPECT_EQ(screen.Item(id)->isEnabled(), !c.hidden) << id;
    }
    EXPECT_TRUE(screen.Item(101)->isVisible());  // Convert stays
  }
}

// Turned, the keypad hides; turned back it is as it was, keys the screen had hidden or disabled
// itself too.
TEST(KeypadLayout, TurnedBackTheKeysAreAsTheScreenLeftThem) {
  test::ScreenDriver driver;
  KeypadScreen screen;
  driver.Open(screen);
  screen.ShowItem(kKeyHexA, false);
  screen.EnableItem(kKeyHexF, false);
  driver.Resize(QSize(320, 240));
  for (int id : {3000, 1014, kKeyHexF}) EXPECT_FALSE(screen.Item(id)->isVisible()) << id;
  driver.Resize(QSize(240, 320));
  for (int id : {3000, 1014, kKeyHexF}) EXPECT_TRUE(screen.Item(id)->isVisible()) << id;
  EXPECT_TRUE(screen.Item(3000)->isEnabled());
  EXPECT_FALSE(screen.Item(kKeyHexA)->isVisible());
  EXPECT_FALSE(screen.Item(kKeyHexF)->isEnabled());
  screen.Close();
}

}  // namespace
}  // namespace mx
