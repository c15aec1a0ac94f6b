// The electrical units calculator: its opening state, the fields each formula takes, results
// written into the computed quantity's own field, its refusals, help and closing.

#include "CalcUiFixture.h"

#include "calc/ui/ElectricalScreen.h"

#include "platform/qt/Text.h"

namespace mx::calc {
namespace {

using S = ElectricalScreen;

class ElectricalScreenTest : public test::OpenCalculatorTest<ElectricalScreen> {
 protected:
  std::string States() { return FieldStates({S::kWattField, S::kVoltageField, S::kOhmField, S::kAmpereField}); }
  // Chooses the formula and types the quantities it takes (W, V, R, I; a null text is left alone).
  void Enter(std::u16string_view formula, std::initializer_list<std::pair<int, QString>> inputs) {
    driver().ChooseComboRow(S::kFormulaCombo, formula);
    for (const auto& [field, text] : inputs) Retype(field, text);
  }
};

TEST_F(ElectricalScreenTest, OpensOnVoltsFromWattsAndOhms) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_EQ(driver().Text(S::kFormulaCombo), u"Volts using Watts and Ohms");
  EXPECT_EQ(screen->Combo(S::kFormulaCombo)->Count(), 12);
  EXPECT_EQ(States(), "erer");
  for (const int field : {S::kWattField, S::kVoltageField, S::kOhmField, S::kAmpereField}) {
    EXPECT_EQ(screen->Edit(field)->Limit(), 31);
    EXPECT_EQ(driver().Text(field), u"");
  }
}

TEST_F(ElectricalScreenTest, EachFormulaTakesItsTwoInputs) {
  const std::pair<std::u16string_view, const char*> rows[] = {
      {u"Volts using Watts and Amperes", "erre"},  {u"Volts using Amperes and Ohms", "rree"},
      {u"Ohms using Volts and Amperes", "rere"},   {u"Ohms using Volts and Watts", "eerr"},
      {u"Ohms using Watts and Amperes", "erre"},   {u"Amperes using Volts and Ohms", "reer"},
      {u"Amperes using Watts and Volts", "eerr"},  {u"Amperes using Watts and Ohms", "erer"},
      {u"Watts using Volts and Amperes", "rere"},  {u"Watts using Amperes and Ohms", "rree"},
      {u"Watts using Volts and Ohms", "reer"},     {u"Volts using Watts and Ohms", "erer"},
  };
  for (const auto& [formula, states] : rows) {
    SCOPED_TRACE(platform::ToQString(formula).toStdString());
    driver().ChooseComboRow(S::kFormulaCombo, formula);
    EXPECT_EQ(States(), states);
  }
}

TEST_F(ElectricalScreenTest, TheResultGoesIntoItsFieldSelectedAndKeepsItsTextAsAnInput) {
  Enter(u"Volts using Watts and Ohms", {{S::kWattField, "100"}, {S::kOhmField, "4"}});
  Calculate();
  EXPECT_EQ(driver().Text(S::kVoltageField), u"20.0000");
  EXPECT_TRUE(IsFocused(S::kVoltageField));
  EXPECT_TRUE(IsWholeTextSelected(S::kVoltageField));

  // Watts from volts and amperes keeps the volts just computed and empties watts and ohms.
  driver().ChooseComboRow(S::kFormulaCombo, u"Watts using Volts and Amperes");
  EXPECT_EQ(States(), "rere");
  EXPECT_EQ(driver().Text(S::kVoltageField), u"20.0000");
  EXPECT_EQ(driver().Text(S::kWattField), u"");
  EXPECT_EQ(driver().Text(S::kOhmField), u"");
  Retype(S::kAmpereField, "0.5");
  Calculate();
  EXPECT_EQ(driver().Text(S::kWattField), u"10.0000");
}

TEST_F(ElectricalScreenTest, CalculatesEachKindOfFormula) {
  struct Case {
    std::u16string_view formula;
    std::initializer_list<std::pair<int, QString>> inputs;
    int output;
    std::u16string_view result;
  };
  const Case cases[] = {
      {u"Volts using Watts and Amperes", {{S::kWattField, "60"}, {S::kAmpereField, "0.5"}}, S::kVoltageField, u"120.0000"},
      {u"Volts using Amperes and Ohms", {{S::kAmpereField, "-2"}, {S::kOhmField, "3"}}, S::kVoltageField, u"-6.0000"},
      {u"Ohms using Volts and Amperes", {{S::kVoltageField, "10"}, {S::kAmpereField, "-2"}}, S::kOhmField, u"-5.0000"},
      {u"Ohms using Volts and Watts", {{S::kVoltageField, "12"}, {S::kWattField, "6"}}, S::kOhmField, u"24.0000"},
      {u"Ohms using Watts and Amperes", {{S::kWattField, "-8"}, {S::kAmpereField, "2"}}, S::kOhmField, u"-2.0000"},
      {u"Amperes using Volts and Ohms", {{S::kVoltageField, "9"}, {S::kOhmField, "-3"}}, S::kAmpereField, u"-3.0000"},
      {u"Amperes using Watts and Volts", {{S::kWattField, "60"}, {S::kVoltageField, "120"}}, S::kAmpereField, u"0.5000"},
      {u"Amperes using Watts and Ohms", {{S::kWattField, "100"}, {S::kOhmField, "4"}}, S::kAmpereField, u"5.0000"},
      {u"Watts using Amperes and Ohms", {{S::kAmpereField, "-3"}, {S::kOhmField, "2"}}, S::kWattField, u"18.0000"},
      {u"Watts using Volts and Ohms", {{S::kVoltageField, "12"}, {S::kOhmField, "6"}}, S::kWattField, u"24.0000"},
      {u"Watts using Volts and Ohms", {{S::kVoltageField, "1e999"}, {S::kOhmField, "6"}}, S::kWattField, u"Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString());
    Enter(c.formula, c.inputs);
    Calculate();
    EXPECT_EQ(driver().Text(c.output), c.result);
  }
}

// The refused input is selected for retyping, as on every calculator; no field changes.
TEST_F(ElectricalScreenTest, RefusesWhatEachFormulaCannotTakeSelectingTheInput) {
  struct Case {
    std::u16string_view formula;
    std::initializer_list<std::pair<int, QString>> inputs;
    int refused;
  };
  const Case cases[] = {
      {u"Volts using Watts and Ohms", {{S::kWattField, "-1"}, {S::kOhmField, "4"}}, S::kWattField},
      {u"Volts using Watts and Ohms", {{S::kWattField, "1"}, {S::kOhmField, "-4"}}, S::kOhmField},
      {u"Volts using Watts and Amperes", {{S::kWattField, "60"}, {S::kAmpereField, "0"}}, S::kAmpereField},
      {u"Volts using Watts and Amperes", {{S::kWattField, "60"}, {S::kAmpereField, "-0.5"}}, S::kAmpereField},
      {u"Ohms using Volts and Amperes", {{S::kVoltageField, "10"}, {S::kAmpereField, "-0"}}, S::kAmpereField},
      {u"Ohms using Volts and Watts", {{S::kVoltageField, "10"}, {S::kWattField, ""}}, S::kWattField},
      {u"Ohms using Watts and Amperes", {{S::kWattField, "10"}, {S::kAmpereField, "abc"}}, S::kAmpereField},
      {u"Amperes using Volts and Ohms", {{S::kVoltageField, "10"}, {S::kOhmField, "0"}}, S::kOhmField},
      {u"Amperes using Watts and Volts", {{S::kWattField, "10"}, {S::kVoltageField, "0"}}, S::kVoltageField},
      {u"Amperes using Watts and Ohms", {{S::kWattField, "100"}, {S::kOhmField, "0"}}, S::kOhmField},
      {u"Amperes using Watts and Ohms", {{S::kWattField, "-1"}, {S::kOhmField, "4"}}, S::kWattField},
      {u"Watts using Volts and Ohms", {{S::kVoltageField, "12"}, {S::kOhmField, "0"}}, S::kOhmField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString());
    Enter(c.formula, c.inputs);
    const std::string states = States();
    std::u16string texts[4];
    const int fields[] = {S::kWattField, S::kVoltageField, S::kOhmField, S::kAmpereField};
    for (int i = 0; i < 4; ++i) texts[i] = driver().Text(fields[i]);
    driver().Focus(S::kFormulaCombo);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(driver().Text(fields[i]), texts[i]);
    EXPECT_EQ(States(), states);
    EXPECT_TRUE(IsFocused(c.refused));
    if (!driver().Text(c.refused).empty()) {
      EXPECT_TRUE(IsWholeTextSelected(c.refused));
    }
  }
}

// The output and the unused field are read-only: on the face colour and passed by with Tab;
// the screen opens in the first input.
TEST_F(ElectricalScreenTest, TabGoesThroughTheInputsOnly) {
  EXPECT_TRUE(IsFocused(S::kWattField));
  driver().PressKey(Qt::Key_Tab);
  EXPECT_TRUE(IsFocused(S::kOhmField)) << "past the read-only Voltage field";
  driver().PressKey(Qt::Key_Tab);
  EXPECT_FALSE(IsFocused(S::kAmpereField));
  EXPECT_NE(screen->Edit(S::kVoltageField)->palette().color(QPalette::Base),
            screen->Edit(S::kWattField)->palette().color(QPalette::Base));
}

TEST_F(ElectricalScreenTest, HelpOpensItsAnchorAndOnlyOkEndsIt) {
  ExpectHelpAt(u"#elect");

  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

}  // namespace
}  // namespace mx::calc
