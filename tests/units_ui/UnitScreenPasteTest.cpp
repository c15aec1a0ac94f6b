// A result copied and pasted back is the number that was shown: Paste turns a number in the
// user's form into the plain text the From field reads, in English and German forms, with
// grouping on and off.

#include "UnitsUiFixture.h"

#include "screenparts/KeypadIds.h"
#include "platform/qt/Text.h"

namespace mx::units {
namespace {

using test::kLength;
using S = UnitScreen;

platform::LocaleNumberValues English() { return {}; }
platform::LocaleNumberValues German() {
  platform::LocaleNumberValues german;
  german.decimalSeparator = u",";
  german.thousandSeparator = u".";
  return german;
}

class UnitScreenPaste : public test::UnitsUiTest {};

TEST_F(UnitScreenPaste, ACopiedResultPastedBackIsTheNumberShown) {
  struct Case {
    const char* name;
    platform::LocaleNumberValues locale;
    bool grouping;
    std::uint16_t deciSize;
    std::u16string_view from, to;  // the units
    QString typed;
    std::u16string_view shown, pasted, swappedBack;
  };
  const Case cases[] = {
      {"English, grouped", English(), true, 1, u"m", u"ft", "1234.5", u"4,050.20", u"4050.20", u"1,234.50"},
      {"English, plain", English(), false, 1, u"m", u"ft", "1234.5", u"4050.20", u"4050.20", u"1234.50"},
      {"German, grouped", German(), true, 1, u"m", u"ft", "1234.5", u"4.050,20", u"4050.20", u"1.234,50"},
      {"German, plain", German(), false, 1, u"m", u"ft", "1234.5", u"4050.20", u"4050.20", u"1234.50"},
      {"German, grouped, every digit", German(), true, 0, u"m", u"ft", "1.234", u"4,04855643044619",
       u"4.04855643044619", u"1,234"},
      {"German, grouped whole number", German(), true, 0, u"km", u"m", "1.234", u"1.234,00000000",
       u"1234.00000000", u"1,234"},
      {"German, plain whole number", German(), false, 0, u"km", u"m", "1.234", u"1234.", u"1234.", u"1.234"},
      {"English, grouped negative", English(), true, 2, u"m", u"ft", "-1234.5", u"-4,050.1969", u"-4050.1969",
       u"-1,234.5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeDriver();
    driver().locale.values = c.locale;
    Settings().GroupDigits = c.grouping;
    Settings().DeciSize = c.deciSize;
    Settings().Category = kLength;
    StorePair(kLength, c.from, c.to);
    UnitScreen screen;
    driver().Open(screen);
    driver().Type(S::kFromField, c.typed);
    driver().Tap(S::kConvert);
    EXPECT_EQ(driver().Text(S::kToField), c.shown);
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandCopy));
    driver().Tap(kKeyClear);
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandPaste));
    EXPECT_EQ(driver().Text(S::kFromField), c.pasted);
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandSwap));
    EXPECT_EQ(driver().Text(S::kToField), c.swappedBack);
    screen.Close();
  }
}

// Only a whole number in the user's form is turned; anything else is pasted as it is, and the
// field's reading rule stays: "1,5" in English is no grouped number and reads 1.
TEST_F(UnitScreenPaste, OtherTextsArePastedAsTheyAre) {
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"m");
  UnitScreen screen;
  driver().Open(screen);
  for (std::u16string_view text : {u"1,5", u"12 apples", u"1,23,456", u"Infinity"}) {
    driver().Tap(kKeyClear);
    driver().clipboard.SetText(text);
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandPaste));
    EXPECT_EQ(driver().Text(S::kFromField), text);
  }
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"0.0000");  // "Infinity" is no number the field reads
  screen.Close();
}

// The keyboard's Ctrl+V pastes by the same rule, and the numeric keypad's "," of a German
// layout enters "." in the From field; a field that takes no numbers keeps what is typed.
TEST_F(UnitScreenPaste, TheKeyboardPastesAndTypesTheDecimalSeparatorAsThePoint) {
  driver().locale.values = German();
  Settings().Category = kLength;
  StorePair(kLength, u"m", u"m");
  UnitScreen screen;
  driver().Open(screen);
  driver().Type(S::kFromField, QStringLiteral("2,5"));
  EXPECT_EQ(driver().Text(S::kFromField), u"2.5");
  driver().Tap(kKeyClear);
  driver().clipboard.SetText(u"-1.234,5");
  driver().PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(driver().Text(S::kFromField), u"-1234.5");
  driver().Tap(S::kConvert);
  EXPECT_EQ(driver().Text(S::kToField), u"-1234.5000");

  // "1.234" is a German 1234 and a plain 1.234: it is read as the results are shown.
  for (const auto& [grouping, pasted] : {std::pair{true, u"1234"}, std::pair{false, u"1.234"}}) {
    Settings().GroupDigits = grouping;
    driver().Tap(kKeyClear);
    driver().clipboard.SetText(u"1.234");
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandPaste));
    EXPECT_EQ(driver().Text(S::kFromField), pasted);
  }
  screen.Close();
}

}  // namespace
}  // namespace mx::units
