// The decimal/sexagesimal and package comparison screens: their opening state and limits, the
// conversions both ways with the seconds carried, the unit prices with the nudge and grouping,
// their refusals, Clear All, the keypad and closing.

#include "CalcUiFixture.h"
#include "ScreenReaderLog.h"

#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"

#include "screenparts/KeypadIds.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Text.h"


namespace mx::calc {
namespace {

using S = SexagesimalScreen;
using P = PackageScreen;

class SexagesimalScreenTest : public test::CalcScreenTest<SexagesimalScreen> {
 protected:
  void Convert() { Calculate(S::kCommandConvert); }
  std::u16string Sexagesimal() {
    return driver().Text(S::kDegreesField) + u"° " + driver().Text(S::kMinutesField) + u"' " +
           driver().Text(S::kSecondsField) + u"\"";
  }
  void ChooseSexagesimal() {
    driver().Tap(S::kSexagesimalRadio);
    ASSERT_TRUE(screen->Radio(S::kSexagesimalRadio)->IsChecked());
  }
};

TEST_F(SexagesimalScreenTest, OpensFromDecimalWithRoomForASign) {
  Open();
  EXPECT_EQ(screen->WindowText(), u"Decimal/Sexagesimal Conversion");
  EXPECT_EQ(screen->TitleBandHeight(), 24);
  EXPECT_TRUE(screen->Radio(S::kDecimalRadio)->IsChecked());
  EXPECT_EQ(driver().Text(S::kSexagesimalRadio), u"Degreee/Minute/Second");
  EXPECT_EQ(FieldStates({S::kDecimalField, S::kDegreesField, S::kMinutesField, S::kSecondsField}), "errr");

  ChooseSexagesimal();
  EXPECT_EQ(FieldStates({S::kDecimalField, S::kDegreesField, S::kMinutesField, S::kSecondsField}), "reee");
  const std::pair<int, QString> typed[] = {
      {S::kDegreesField, "-1800"}, {S::kMinutesField, "-599"}, {S::kSecondsField, "-59.9999999999999999"}};
  const std::u16string_view kept[] = {u"-180", u"-59", u"-59.999999999999"};
  for (int i = 0; i < 3; ++i) {
    Retype(typed[i].first, typed[i].second);
    EXPECT_EQ(driver().Text(typed[i].first), kept[i]);
  }
  Retype(S::kSecondsField, "0");
  Convert();
  EXPECT_EQ(driver().Text(S::kDecimalField), u"-180.983333") << "a western longitude";
}

// The three fields share one label: a screen reader reads each by what it holds, and hears a
// conversion so.
TEST_F(SexagesimalScreenTest, AScreenReaderReadsTheDegreesMinutesAndSecondsApart) {
  test::ScreenReaderLog reader;
  Open();
  const auto name = [&](int id) { return platform::ReadName(*screen->Item(id)).toStdString(); };
  EXPECT_EQ(name(S::kDecimalField), "Decimal:");
  EXPECT_EQ(name(S::kDegreesField), "Degrees:");
  EXPECT_EQ(name(S::kMinutesField), "Minutes:");
  EXPECT_EQ(name(S::kSecondsField), "Seconds:");
  Retype(S::kDecimalField, "45.7625");
  Convert();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"Degrees: 45, Minutes: 45, Seconds: 45.0000"});
}

TEST_F(SexagesimalScreenTest, SplitsADecimalCarryingSecondsThatShowAsSixty) {
  Open();
  struct Case {
    QString decimal;
    std::u16string_view shown;
  };
  const Case cases[] = {
      {"45.7625", u"45° 45' 45.0000\""},  {"30.2", u"30° 12' 0.0000\""},   {"1.2", u"1° 12' 0.0000\""},
      {"10.5", u"10° 30' 0.0000\""},      {"-10.5", u"-10° -30' -0.0000\""}, {"-30.2", u"-30° -12' -0.0000\""},
      {"59.99999999", u"60° 0' 0.0000\""}, {"north", u"0° 0' 0.0000\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal.toStdString());
    Retype(S::kDecimalField, c.decimal);
    Convert();
    EXPECT_EQ(Sexagesimal(), c.shown);
  }
  // The screen reads its own output back.
  Retype(S::kDecimalField, "30.2");
  Convert();
  ChooseSexagesimal();
  Convert();
  EXPECT_EQ(driver().Text(S::kDecimalField), u"30.200000");
}

TEST_F(SexagesimalScreenTest, UnlimitedPlacesShowTheSecondsTheDoublesGive) {
  ChooseDisplayOptions(u"(Unlimited)", true);
  Open();
  Retype(S::kDecimalField, "45.7625");
  Convert();
  EXPECT_EQ(Sexagesimal(), u"45° 45' 45.00000000001023\"");
  Retype(S::kDecimalField, "10.5");
  Convert();
  EXPECT_EQ(Sexagesimal(), u"10° 30' 0.\"");
  Retype(S::kDecimalField, "-10.5");
  Convert();
  EXPECT_EQ(Sexagesimal(), u"-10° -30' -0.\"");
  Retype(S::kDecimalField, "12345.5");
  Convert();
  EXPECT_EQ(Sexagesimal(), u"12345° 30' 0.\"") << "never grouped";
}

TEST_F(SexagesimalScreenTest, AddsTheDegreesMinutesAndSecondsAsTyped) {
  Open();
  ChooseSexagesimal();
  struct Case {
    QString degrees, minutes, seconds;
    std::u16string_view decimal;
  };
  const Case cases[] = {
      {"45", "45", "45", u"45.762500"}, {"-10", "30", "", u"-9.500000"}, {"0", "0", "59.999", u"0.016666"},
      {"1", "-59", "-59", u"0.000278"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.degrees + " " + c.minutes + " " + c.seconds).toStdString());
    Retype(S::kDegreesField, c.degrees);
    Retype(S::kMinutesField, c.minutes);
    Retype(S::kSecondsField, c.seconds);
    Convert();
    EXPECT_EQ(driver().Text(S::kDecimalField), c.decimal);
  }
}

TEST_F(SexagesimalScreenTest, RefusesSixtiesAndEndlessValuesFocusingTheirField) {
  Open();
  Retype(S::kDecimalField, "1e999");
  EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Warning, S::kCommandConvert), u"Invalid value.");
  EXPECT_TRUE(IsFocused(S::kDecimalField));
  Retype(S::kDecimalField, "2147483648");
  EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Warning, S::kCommandConvert), u"Invalid value.");
  EXPECT_EQ(driver().Text(S::kDegreesField), u"");

  ChooseSexagesimal();
  Retype(S::kDegreesField, "10");
  Retype(S::kMinutesField, "30");
  Retype(S::kSecondsField, "0");
  Convert();
  ASSERT_EQ(driver().Text(S::kDecimalField), u"10.500000");
  struct Case {
    QString minutes, seconds;
    int refusedField;
  };
  const Case cases[] = {
      {"30", "60", S::kSecondsField}, {"30", "-60", S::kSecondsField}, {"60", "0", S::kMinutesField},
      {"-60", "0", S::kMinutesField}, {"60", "60", S::kSecondsField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.minutes + " " + c.seconds).toStdString());
    Retype(S::kMinutesField, c.minutes);
    Retype(S::kSecondsField, c.seconds);
    driver().Focus(S::kDegreesField);
    EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Warning, S::kCommandConvert), u"The number is too large.");
    EXPECT_TRUE(IsFocused(c.refusedField));
    EXPECT_EQ(driver().Text(S::kDecimalField), u"10.500000");
  }
}

TEST_F(SexagesimalScreenTest, ClearAllEmptiesTheFieldsAndKeepsTheDirection) {
  Open();
  Retype(S::kDecimalField, "45.7625");
  Convert();
  ChooseSexagesimal();
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandClearAll));
  EXPECT_EQ(driver().Text(S::kDecimalField) + Sexagesimal(), u"° ' \"");
  EXPECT_TRUE(IsFocused(S::kDecimalRadio));
  EXPECT_TRUE(screen->Radio(S::kSexagesimalRadio)->IsChecked());
  EXPECT_EQ(FieldStates({S::kDecimalField, S::kDegreesField}), "re");

  screen->Close();
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressKey(Qt::Key_Escape); }), platform::IDCANCEL);
}

class PackageScreenTest : public test::CalcScreenTest<PackageScreen> {
 protected:
  void Enter(const QString& price1, const QString& quantity1, const QString& price2, const QString& quantity2) {
    Retype(P::kPrice1Field, price1);
    Retype(P::kQuantity1Field, quantity1);
    Retype(P::kPrice2Field, price2);
    Retype(P::kQuantity2Field, quantity2);
  }
  void CalculatePrices() { Calculate(P::kCommandUnitPrices); }
  std::u16string UnitPrices() { return driver().Text(P::kUnitPrice1Field) + u" | " + driver().Text(P::kUnitPrice2Field); }
};

TEST_F(PackageScreenTest, OpensWithBoldHeadingsFieldsOfFifteenAndTheKeypad) {
  Open();
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_TRUE(screen->Label(P::kHeading1)->Colors().font.bold());
  EXPECT_TRUE(screen->Label(P::kHeading2)->Colors().font.bold());
  EXPECT_EQ(driver().Text(P::kHeading2), u"Product 2");
  for (const int field : {P::kPrice1Field, P::kQuantity1Field, P::kPrice2Field, P::kQuantity2Field}) {
    EXPECT_EQ(screen->Edit(field)->Limit(), 15);
  }
  EXPECT_EQ(FieldStates({P::kPrice1Field, P::kQuantity1Field, P::kUnitPrice1Field}), "eer");
  Retype(P::kPrice1Field, "12345678901234567890");
  EXPECT_EQ(driver().Text(P::kPrice1Field), u"123456789012345");

  // The keypad types into the field last focused.
  Retype(P::kQuantity2Field, "");
  for (const int key : {kKeyDigit0 + 1, kKeyPoint, kKeyDigit0 + 5}) driver().Tap(key);
  EXPECT_EQ(driver().Text(P::kQuantity2Field), u"1.5");
  driver().Tap(kKeyClear);
  EXPECT_EQ(driver().Text(P::kQuantity2Field), u"");
}

TEST_F(PackageScreenTest, GivesEachUnitPriceToFourPlaces) {
  Open();
  struct Case {
    QString price1, quantity1, price2, quantity2;
    std::u16string_view prices;
  };
  const Case cases[] = {
      {"2.99", "3", "4.49", "5", u"0.9967 | 0.8980"},
      {"0.15", "1000", "3", "8", u"0.0002 | 0.3750"},  // the nudge carries 0.00015 up
      {"-3", "8", "12345", "1", u"-0.3750 | 12345.0000"},
      {"", "", "1", "3", u" | 0.3333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price1.toStdString());
    Enter(c.price1, c.quantity1, c.price2, c.quantity2);
    CalculatePrices();
    EXPECT_EQ(UnitPrices(), c.prices);
  }
}

TEST_F(PackageScreenTest, GroupingFollowsTheLocale) {
  ChooseDisplayOptions(u"(Unlimited)", true);
  Open();
  Enter("12345", "1", "2.99", "3");
  CalculatePrices();
  EXPECT_EQ(UnitPrices(), u"12,345.0000 | 0.9967");
}

TEST_F(PackageScreenTest, ANoQuantityEmptiesItsUnitPriceAndAnEndlessValueIsRefused) {
  Open();
  Enter("2.99", "3", "4.49", "5");
  CalculatePrices();
  Enter("3", "8", "4.49", "0");
  CalculatePrices();
  EXPECT_EQ(UnitPrices(), u"0.3750 | ") << "no stale price beside the new inputs";
  Retype(P::kQuantity2Field, "-2");
  CalculatePrices();
  EXPECT_EQ(UnitPrices(), u"0.3750 | ");

  Enter("2.99", "3", "1e999", "5");
  EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Warning, P::kCommandUnitPrices), u"Invalid value.");
  EXPECT_TRUE(IsFocused(P::kPrice2Field));
  EXPECT_TRUE(IsWholeTextSelected(P::kPrice2Field));
  EXPECT_EQ(UnitPrices(), u"0.3750 | ") << "neither product changes";
  Enter("1", "1e-320", "4.49", "5");
  EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Warning, P::kCommandUnitPrices), u"Invalid value.");
  EXPECT_TRUE(IsFocused(P::kQuantity1Field));
}

TEST_F(PackageScreenTest, ClearAllEmptiesTheSixFieldsAndOnlyOkEndsIt) {
  Open();
  Enter("2.99", "3", "4.49", "5");
  CalculatePrices();
  ASSERT_TRUE(driver().ChooseMenu(P::kCommandClearAll));
  for (const int field : {P::kPrice1Field, P::kQuantity1Field, P::kUnitPrice1Field, P::kPrice2Field,
                          P::kQuantity2Field, P::kUnitPrice2Field}) {
    EXPECT_EQ(driver().Text(field), u"") << field;
  }
  EXPECT_TRUE(IsFocused(P::kPrice1Field));

  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

TEST_F(PackageScreenTest, ALandscapeScreenHidesTheKeypad) {
  MakeDriver({.screen = QSize(320, 240)});
  Open();
  for (const int key : {kKeyDigit0, kKeyDigit0 + 9, kKeyPoint, kKeyBackspace, kKeyClear}) {
    EXPECT_FALSE(screen->Button(key)->isVisible()) << key;
    EXPECT_FALSE(screen->Button(key)->isEnabled()) << key;
  }
}

}  // namespace
}  // namespace mx::calc
