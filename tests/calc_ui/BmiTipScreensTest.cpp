// The body mass index and tip calculators: their opening state, the unit labels, the index and
// its classes at the boundaries, the tip message, their refusals, the tip's before-tax choice
// kept across a restart, and closing.

#include "CalcUiFixture.h"
#include "ScreenReaderLog.h"

#include "calc/ui/BmiScreen.h"
#include "calc/ui/TipScreen.h"

#include "platform/qt/Text.h"
#include "shared/settings/SettingsStore.h"


namespace mx::calc {
namespace {

using B = BmiScreen;
using T = TipScreen;

class BmiScreenTest : public test::OpenCalculatorTest<BmiScreen> {
 protected:
  // The index, the WHO class and the Asian class as shown.
  std::u16string Shown() {
    return driver().Text(B::kIndexLabel) + u" | " + driver().Text(B::kWhoClassLabel) + u" | " +
           driver().Text(B::kAsianClassLabel);
  }
};

TEST_F(BmiScreenTest, OpensMetricWithAZeroIndexAndTheUnitsFollowTheChoice) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_EQ(driver().Text(B::kBodyUnitCombo), u"Metric");
  EXPECT_EQ(screen->Combo(B::kBodyUnitCombo)->ItemText(1), u"Imperial");
  EXPECT_EQ(Shown(), u"0 |  | ");
  EXPECT_EQ(driver().Text(B::kWeightUnitLabel), u"kg");
  EXPECT_EQ(driver().Text(B::kHeightUnitLabel), u"m");
  EXPECT_EQ(screen->Edit(B::kWeightField)->Limit(), 31);
  EXPECT_EQ(screen->Edit(B::kHeightField)->Limit(), 31);

  Retype(B::kWeightField, "154");
  driver().ChooseComboRow(B::kBodyUnitCombo, u"Imperial");
  EXPECT_EQ(driver().Text(B::kWeightUnitLabel), u"lb");
  EXPECT_EQ(driver().Text(B::kHeightUnitLabel), u"in");
  EXPECT_EQ(driver().Text(B::kWeightField), u"154") << "the fields keep their texts";
  driver().ChooseComboRow(B::kBodyUnitCombo, u"Metric");
  EXPECT_EQ(driver().Text(B::kWeightUnitLabel), u"kg");
}

TEST_F(BmiScreenTest, ClassifiesTheIndexAsShownOnBothScales) {
  struct Case {
    std::u16string_view units;
    QString weight, height;
    std::u16string_view shown;
  };
  const Case cases[] = {
      {u"Metric", "70", "1.75", u"22.9 | Normal | Normal"},
      {u"Metric", "72", "1.75", u"23.5 | Normal | Overweight (Pre-obese)"},
      {u"Imperial", "154", "69", u"22.7 | Normal | Normal"},
      {u"Metric", "18.5", "1", u"18.5 | Normal | Normal"},
      {u"Metric", "18.45", "1", u"18.4 | Underweight (Mild thinness) | Underweight (Mild thinness)"},
      {u"Metric", "25", "1", u"25.0 | Overweight (Pre-obese) | Obese class I"},
      {u"Metric", "24.96", "1", u"25.0 | Overweight (Pre-obese) | Obese class I"},  // never "25.0" and Normal
      {u"Metric", "40", "1", u"40.0 | Obese class III | Obese class II"},
      {u"Metric", "15.9", "1", u"15.9 | Underweight (Severe thinness) | Underweight (Severe thinness)"},
      {u"Metric", "16", "1", u"16.0 | Underweight (Moderate thinness) | Underweight (Moderate thinness)"},
      {u"Metric", "31", "1", u"31.0 | Obese class I | Obese class II"},
      {u"Imperial", "100", "1", u"70300.0 | Obese class III | Obese class II"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.weight + " at " + c.height).toStdString());
    driver().ChooseComboRow(B::kBodyUnitCombo, c.units);
    Retype(B::kWeightField, c.weight);
    Retype(B::kHeightField, c.height);
    Calculate();
    EXPECT_EQ(Shown(), c.shown);
  }
}

// Calculate says what it changed, each result after its label; a refusal changes nothing.
TEST_F(BmiScreenTest, AScreenReaderHearsWhatCalculateChanged) {
  test::ScreenReaderLog reader;
  Retype(B::kWeightField, "70");
  Retype(B::kHeightField, "1.75");
  Calculate();
  EXPECT_EQ(reader.Take(),
            std::vector<std::string>{"BMI: 22.9, WHO classification: Normal, Asian classification: Normal"});
  Retype(B::kWeightField, "72");
  Calculate();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"BMI: 23.5, Asian classification: Overweight (Pre-obese)"});
  Retype(B::kWeightField, "0");
  EXPECT_EQ(CalculateRefused(), u"Invalid value.");
  EXPECT_EQ(reader.Take(), std::vector<std::string>{});
}

TEST_F(BmiScreenTest, RefusesWhatGivesNoIndexKeepingTheLastOne) {
  struct Case {
    QString weight, height;
    int refusedField;
  };
  const Case cases[] = {
      {"0", "1.75", B::kWeightField}, {"-70", "1.75", B::kWeightField}, {"heavy", "1.75", B::kWeightField},
      {"70", "0", B::kHeightField},   {"70", "-2", B::kHeightField},    {"70", "1e-200", B::kHeightField},
      {"1e999", "1.75", B::kWeightField},
  };
  Retype(B::kWeightField, "70");
  Retype(B::kHeightField, "1.75");
  Calculate();
  ASSERT_EQ(Shown(), u"22.9 | Normal | Normal");
  for (const Case& c : cases) {
    SCOPED_TRACE((c.weight + " at " + c.height).toStdString());
    Retype(B::kWeightField, c.weight);
    Retype(B::kHeightField, c.height);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_TRUE(IsFocused(c.refusedField));
    EXPECT_TRUE(IsWholeTextSelected(c.refusedField));
    EXPECT_EQ(Shown(), u"22.9 | Normal | Normal");
  }
  Retype(B::kWeightField, "");
  EXPECT_EQ(CalculateRefused(), u"Invalid value.") << "an empty weight";
}

TEST_F(BmiScreenTest, OnlyOkEndsItAndItOpensAgainAsNew) {
  screen->Close();
  EXPECT_EQ(driver().Run(*screen,
                         [&](platform::Page&) {
                           driver().ChooseComboRow(B::kBodyUnitCombo, u"Imperial");
                           Retype(B::kWeightField, "154");
                           Retype(B::kHeightField, "69");
                           Calculate();
                           driver().PressKey(Qt::Key_Escape);  // goes back as OK does
                         }),
            platform::IDOK);
  driver().Open(*screen);
  EXPECT_EQ(driver().Text(B::kBodyUnitCombo), u"Metric");
  EXPECT_EQ(driver().Text(B::kWeightUnitLabel), u"kg");
  EXPECT_EQ(Shown(), u"0 |  | ");
  EXPECT_EQ(driver().Text(B::kWeightField), u"");
}

class TipScreenTest : public test::OpenCalculatorTest<TipScreen> {
 protected:
  // Calculate, answering the box; its text, or a note that none came.
  std::u16string Message(platform::MessageBoxIcon icon = platform::MessageBoxIcon::Information) {
    return CalculateRefused(icon);
  }
  void Enter(const QString& afterTax, const QString& percent, const QString& people) {
    Retype(T::kAfterTaxField, afterTax);
    Retype(T::kPercentCombo, percent);
    Retype(T::kPeopleCombo, people);
  }
  bool BoxChecked() { return screen->CheckBox(T::kBeforeTaxCheck)->IsChecked(); }
};

TEST_F(TipScreenTest, OpensOnFifteenPercentForOneWithTheBeforeTaxAmountDisabled) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_EQ(driver().Text(T::kPercentCombo), u"15");
  platform::ComboControl* percent = screen->Combo(T::kPercentCombo);
  ASSERT_EQ(percent->Count(), 11);
  EXPECT_EQ(percent->ItemText(0), u"10");
  EXPECT_EQ(percent->ItemText(10), u"20");
  EXPECT_EQ(driver().Text(T::kPeopleCombo), u"1");
  platform::ComboControl* people = screen->Combo(T::kPeopleCombo);
  ASSERT_EQ(people->Count(), 10);
  EXPECT_EQ(people->ItemText(9), u"10");
  EXPECT_FALSE(BoxChecked());
  EXPECT_FALSE(screen->Edit(T::kBeforeTaxField)->isEnabled());
  EXPECT_TRUE(screen->Edit(T::kAfterTaxField)->isEnabled());
  EXPECT_EQ(driver().Text(T::kBeforeTaxCheck), u"Calculate tip before tax");
}

TEST_F(TipScreenTest, ShowsTheTotalTheTipAndEachShareInABox) {
  Enter("100", "15", "2");
  EXPECT_EQ(Message(), u"Total to pay: 115.00\r\nTip amount: 15.00\r\nAmount per person: 57.50");
  EXPECT_EQ(driver().Text(T::kAfterTaxField), u"100") << "no field changes";

  driver().Tap(T::kBeforeTaxCheck);
  ASSERT_TRUE(screen->Edit(T::kBeforeTaxField)->isEnabled());
  Retype(T::kBeforeTaxField, "90");
  EXPECT_EQ(Message(), u"Total to pay: 113.50\r\nTip amount: 13.50\r\nAmount per person: 56.75");

  struct Case {
    QString afterTax, percent, people;
    std::u16string_view message;
  };
  driver().Tap(T::kBeforeTaxCheck);
  const Case cases[] = {
      {"100", "15", "0", u"Total to pay: 115.00\r\nTip amount: 15.00\r\nAmount per person: 115.00"},  // as one
      {"100", "18.9", "a few", u"Total to pay: 118.00\r\nTip amount: 18.00\r\nAmount per person: 118.00"},
      {"80", "-10", "4", u"Total to pay: 72.00\r\nTip amount: -8.00\r\nAmount per person: 18.00"},
      {"", "15", "1", u"Total to pay: 0.00\r\nTip amount: 0.00\r\nAmount per person: 0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.afterTax + ", " + c.percent + " %, " + c.people).toStdString());
    Enter(c.afterTax, c.percent, c.people);
    EXPECT_EQ(Message(), c.message);
  }
}

// A calculator's fields, its combos' fields too, are number fields: under a German locale with
// grouping a pasted "1.000,00" goes in as the plain number and a typed "," enters the point.
TEST_F(TipScreenTest, ItsFieldsTakePastedAndTypedNumbersInTheUsersForm) {
  driver().locale.values.decimalSeparator = u",";
  driver().locale.values.thousandSeparator = u".";
  Settings().GroupDigits = true;
  Retype(T::kAfterTaxField, "");
  driver().clipboard.SetText(u"1.000,00");
  driver().PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(driver().Text(T::kAfterTaxField), u"1000.00");
  Retype(T::kPercentCombo, "12,5");
  EXPECT_EQ(driver().Text(T::kPercentCombo), u"12.5");
  Retype(T::kPeopleCombo, "");
  driver().clipboard.SetText(u"2");
  driver().PressKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Message(), u"Total to pay: 1120.00\r\nTip amount: 120.00\r\nAmount per person: 560.00");
}

TEST_F(TipScreenTest, RefusesAnInfiniteAmountSelectingIt) {
  Enter("1e999", "15", "1");
  EXPECT_EQ(Message(platform::MessageBoxIcon::Warning), u"Invalid value.");
  EXPECT_TRUE(IsFocused(T::kAfterTaxField));
  EXPECT_TRUE(IsWholeTextSelected(T::kAfterTaxField));

  driver().Tap(T::kBeforeTaxCheck);
  Enter("100", "15", "1");
  Retype(T::kBeforeTaxField, "1e999");
  EXPECT_EQ(Message(platform::MessageBoxIcon::Warning), u"Invalid value.");
  EXPECT_TRUE(IsFocused(T::kBeforeTaxField));
}

TEST_F(TipScreenTest, EachClickOfTheBoxIsStoredAndOutlivesTheScreenAndTheProgram) {
  driver().Tap(T::kBeforeTaxCheck);
  EXPECT_TRUE(Settings().TipBeforeTax);
  EXPECT_EQ(StoredDword(u"TipBeforeTax"), 1u) << "saved at the click";

  screen->Close();
  driver().Open(*screen);
  EXPECT_TRUE(BoxChecked());
  EXPECT_TRUE(screen->Edit(T::kBeforeTaxField)->isEnabled());

  // A new start reads it from the registry.
  screen->Close();
  Settings() = SettingsStore{};
  LoadSettings();
  driver().Open(*screen);
  EXPECT_TRUE(BoxChecked());

  driver().Tap(T::kBeforeTaxCheck);
  EXPECT_FALSE(screen->Edit(T::kBeforeTaxField)->isEnabled());
  EXPECT_EQ(StoredDword(u"TipBeforeTax"), 0u);
}

TEST_F(TipScreenTest, OkOrCancelEndIt) {
  screen->Close();
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressKey(Qt::Key_Escape); }), platform::IDCANCEL);
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressOk(); }), platform::IDOK);
}

}  // namespace
}  // namespace mx::calc
