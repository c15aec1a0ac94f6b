// The number base screen: the keypad keys and the highlighted label following the focused
// field, Convert from each field with grouping off and on (every field reads back what it
// shows), "The number is too large.", the Edit menu, the landscape screen and closing.

#include "CalcUiFixture.h"

#include "calc/ui/NumberBaseScreen.h"

#include "screenparts/KeypadIds.h"
#include "platform/qt/Text.h"

#include <string>

namespace mx::calc {
namespace {

using N = NumberBaseScreen;

constexpr int kFields[] = {N::kDecimalField, N::kHexadecimalField, N::kOctalField, N::kBinaryField};

class NumberBaseScreenTest : public test::CalcScreenTest<NumberBaseScreen> {
 protected:
  void Convert() { Calculate(N::kCommandConvert); }
  // The four fields' texts, one a line.
  std::u16string Shown() {
    std::u16string shown;
    for (const int field : kFields) shown += driver().Text(field) + u"\n";
    return shown;
  }
  // The keys 0 to 9 and A to F that can be pressed, as their labels.
  std::string EnabledKeys() {
    std::string keys;
    for (int digit = 0; digit < 16; ++digit) {
      const int id = digit < 10 ? kKeyDigit0 + digit : kKeyHexA + digit - 10;
      if (screen->Button(id)->isEnabled()) keys += "0123456789ABCDEF"[digit];
    }
    return keys;
  }
};

TEST_F(NumberBaseScreenTest, OpensOnTheDecimalFieldWithItsKeysAndLabel) {
  Open();
  EXPECT_EQ(screen->WindowText(), u"Base Conversion");
  EXPECT_EQ(screen->TitleBandHeight(), 24);
  EXPECT_TRUE(IsFocused(N::kDecimalField));
  EXPECT_EQ(EnabledKeys(), "0123456789");
  const int limits[] = {20, 16, 22, 64};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(screen->Edit(kFields[i])->Limit(), limits[i]);
    EXPECT_EQ(driver().Text(kFields[i]), u"");
  }
  const platform::ControlColors focused = screen->Label(N::kDecimalLabel)->Colors();
  EXPECT_TRUE(focused.font.bold());
  EXPECT_EQ(focused.text, QColor(128, 128, 192));
  const platform::ControlColors other = screen->Label(N::kBinaryLabel)->Colors();
  EXPECT_FALSE(other.font.bold());
  EXPECT_EQ(other.text, QColor(Qt::black));
  EXPECT_EQ(driver().Text(N::kHexadecimalLabel), u"Hexadecimal:");
}

TEST_F(NumberBaseScreenTest, TheKeysAndTheHighlightFollowTheFocusedFieldsBase) {
  Open();
  struct Case {
    int field;
    int label;
    const char* keys;
  };
  const Case cases[] = {
      {N::kHexadecimalField, N::kHexadecimalLabel, "0123456789ABCDEF"},
      {N::kOctalField, N::kOctalLabel, "01234567"},
      {N::kBinaryField, N::kBinaryLabel, "01"},
      {N::kDecimalField, N::kDecimalLabel, "0123456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    driver().Focus(c.field);
    EXPECT_EQ(EnabledKeys(), c.keys);
    EXPECT_TRUE(screen->Button(kKeyBackspace)->isEnabled());
    EXPECT_TRUE(screen->Button(kKeyClear)->isEnabled());
    EXPECT_TRUE(screen->Label(c.label)->Colors().font.bold());
    EXPECT_EQ(screen->Label(c.label == N::kDecimalLabel ? N::kOctalLabel : N::kDecimalLabel)->Colors().text,
              QColor(Qt::black));
  }
  // The keypad types into the focused field.
  driver().Focus(N::kHexadecimalField);
  for (const int key : {kKeyDigit0 + 1, kKeyHexA + 5, kKeyHexA + 2}) driver().Tap(key);
  EXPECT_EQ(driver().Text(N::kHexadecimalField), u"1FC");
  driver().Tap(kKeyBackspace);
  EXPECT_EQ(driver().Text(N::kHexadecimalField), u"1F");
  EXPECT_TRUE(IsFocused(N::kHexadecimalField));
}

TEST_F(NumberBaseScreenTest, ConvertsFromTheFocusedField) {
  Open();
  struct Case {
    int field;
    QString typed;
    std::u16string_view shown;
  };
  const Case cases[] = {
      {N::kDecimalField, "255", u"255\nFF\n377\n11111111\n"},
      {N::kDecimalField, "256", u"256\n100\n400\n000100000000\n"},
      {N::kDecimalField, "5", u"5\n5\n5\n0101\n"},
      {N::kDecimalField, "", u"0\n0\n0\n0000\n"},
      {N::kDecimalField, "twelve", u"0\n0\n0\n0000\n"},
      {N::kDecimalField, "-9223372036854775808", u"9223372036854775808\n8000000000000000\n1000000000000000000000\n"
                                                 u"1000000000000000000000000000000000000000000000000000000000000000\n"},
      {N::kHexadecimalField, "ff", u"255\nFF\n377\n11111111\n"},
      {N::kHexadecimalField, "0x1G", u"1\n1\n1\n0001\n"},
      {N::kOctalField, "777", u"511\n1FF\n777\n000111111111\n"},
      {N::kBinaryField, "1012", u"5\n5\n5\n0101\n"},
      {N::kBinaryField, "9", u"0\n0\n0\n0000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Retype(c.field, c.typed);
    Convert();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(IsFocused(c.field)) << "the focus goes back to the source";
  }
}

TEST_F(NumberBaseScreenTest, MinusOneReadsBackFromEveryFieldWithGroupingOffAndOn) {
  const std::u16string ungrouped =
      u"18446744073709551615\nFFFFFFFFFFFFFFFF\n1777777777777777777777\n" + std::u16string(64, u'1') + u"\n";
  const std::u16string grouped = u"18,446,744,073,709,551,615\nFFFF FFFF FFFF FFFF\n1 777 777 777 777 777 777 777\n"
                                 u"1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111\n";
  for (const bool grouping : {false, true}) {
    SCOPED_TRACE(grouping ? "grouped" : "not grouped");
    ChooseDisplayOptions(u"4", grouping);
    Open();
    Retype(N::kDecimalField, "-1");
    Convert();
    EXPECT_EQ(Shown(), grouping ? grouped : ungrouped);
    for (const int field : kFields) {
      SCOPED_TRACE(field);
      driver().Focus(field);
      Convert();
      EXPECT_EQ(Shown(), grouping ? grouped : ungrouped);
    }
    screen->Close();
  }
}

// A grouped text is longer than the digits it groups: each field takes the longest the screen
// writes there, so what the user copies out of a field pastes back whole.
TEST_F(NumberBaseScreenTest, AGroupedFieldCopiedPastesBackWhole) {
  ChooseDisplayOptions(u"4", true);
  Open();
  const int limits[] = {26, 19, 29, 79};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(screen->Edit(kFields[i])->Limit(), limits[i]);
  Retype(N::kDecimalField, "-1");
  Convert();
  const std::u16string shown = Shown();
  for (const int field : kFields) {
    SCOPED_TRACE(field);
    driver().Focus(field);
    driver().PressKey(Qt::Key_A, Qt::ControlModifier);
    driver().PressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(driver().clipboard.text, driver().Text(field));
    Retype(field, "");
    ASSERT_TRUE(driver().ChooseMenu(N::kCommandPaste));
    Convert();
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(NumberBaseScreenTest, GroupedTextsReadBack) {
  ChooseDisplayOptions(u"4", true);
  Open();
  Retype(N::kDecimalField, "1234567");
  Convert();
  EXPECT_EQ(Shown(), u"1,234,567\n12 D687\n4 553 207\n0001 0010 1101 0110 1000 0111\n");
  for (const int field : kFields) {
    driver().Focus(field);
    Convert();
    EXPECT_EQ(driver().Text(N::kDecimalField), u"1,234,567");
  }
  Retype(N::kBinaryField, "1111 1111");
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(driver().Text(N::kDecimalField), u"255") << "Enter converts";
}

TEST_F(NumberBaseScreenTest, AValueBeyondSixtyFourBitsIsTooLargeAndChangesNothing) {
  Open();
  Retype(N::kDecimalField, "-1");
  Convert();
  const std::u16string before = Shown();
  struct Case {
    int field;
    QString typed;
  };
  const Case cases[] = {
      {N::kDecimalField, "99999999999999999999"},
      {N::kDecimalField, "18446744073709551616"},
      {N::kDecimalField, "-9223372036854775809"},
      {N::kOctalField, "7777777777777777777777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Retype(c.field, c.typed);
    EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Error, N::kCommandConvert), u"The number is too large.");
    EXPECT_EQ(driver().Text(c.field), platform::ToU16(c.typed));
    EXPECT_TRUE(IsFocused(c.field));
    Retype(c.field, c.field == N::kDecimalField ? "18446744073709551615" : "1777777777777777777777");
  }
  Convert();
  EXPECT_EQ(Shown(), before);
}

TEST_F(NumberBaseScreenTest, TheEditMenuCopiesTheFirstThreeFieldsAndPastes) {
  Open();
  for (const int command : {N::kCommandCopyDecimal, N::kCommandCopyHexadecimal, N::kCommandCopyOctal, N::kCommandPaste}) {
    EXPECT_FALSE(driver().IsMenuEnabled(command)) << command;
  }
  Retype(N::kDecimalField, "255");
  Convert();
  EXPECT_TRUE(driver().IsMenuEnabled(N::kCommandCopyDecimal));
  EXPECT_TRUE(driver().ChooseMenu(N::kCommandCopyHexadecimal));
  EXPECT_EQ(driver().clipboard.text, u"FF");
  EXPECT_TRUE(driver().ChooseMenu(N::kCommandCopyOctal));
  EXPECT_EQ(driver().clipboard.text, u"377");
  EXPECT_TRUE(driver().ChooseMenu(N::kCommandCopyDecimal));
  EXPECT_EQ(driver().clipboard.text, u"255");

  driver().clipboard.SetText(u"1010");
  Retype(N::kBinaryField, "");
  ASSERT_TRUE(driver().ChooseMenu(N::kCommandPaste));
  EXPECT_EQ(driver().Text(N::kBinaryField), u"1010");
  Convert();
  EXPECT_EQ(driver().Text(N::kDecimalField), u"10");
}

// The keys follow the field that has the focus whatever way the screen was turned meanwhile.
TEST_F(NumberBaseScreenTest, TurnedBackToPortraitTheKeysFollowTheFocusedField) {
  Open();
  driver().Resize(QSize(320, 240));
  driver().Focus(N::kBinaryField);
  EXPECT_FALSE(screen->Button(kKeyDigit0)->isVisible());
  driver().Resize(QSize(240, 320));
  EXPECT_TRUE(screen->Button(kKeyDigit0)->isVisible());
  EXPECT_EQ(EnabledKeys(), "01");
  screen->Close();

  MakeDriver({.screen = QSize(320, 240)});
  Open();
  driver().Resize(QSize(240, 320));
  EXPECT_TRUE(screen->Button(kKeyHexA)->isVisible());
  EXPECT_EQ(EnabledKeys(), "0123456789") << "opened in landscape, on the decimal field";
  driver().Tap(kKeyDigit0 + 7);
  EXPECT_EQ(driver().Text(N::kDecimalField), u"7");
  driver().Focus(N::kOctalField);
  EXPECT_EQ(EnabledKeys(), "01234567");
}

TEST_F(NumberBaseScreenTest, ALandscapeScreenHidesTheKeypadAndEscapeEndsIt) {
  MakeDriver({.screen = QSize(320, 240)});
  Open();
  driver().Focus(N::kHexadecimalField);
  for (const int key : {kKeyDigit0, kKeyDigit0 + 9, kKeyHexA, kKeyHexA + 5, kKeyBackspace, kKeyClear}) {
    EXPECT_FALSE(screen->Button(key)->isVisible()) << key;
    EXPECT_FALSE(screen->Button(key)->isEnabled()) << key;
  }
  Retype(N::kHexadecimalField, "ff");
  Convert();
  EXPECT_EQ(driver().Text(N::kDecimalField), u"255");

  screen->Close();
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressKey(Qt::Key_Escape); }), platform::IDCANCEL);
}

}  // namespace
}  // namespace mx::calc
