// The circle calculator: its opening state, the enabling of its fields by formula, its results
// at the display options, its refusals, help and closing.

#include "CalcUiFixture.h"

#include "calc/ui/CircleScreen.h"

#include "platform/qt/Density.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

namespace mx::calc {
namespace {

using S = CircleScreen;

class CircleScreenTest : public test::OpenCalculatorTest<CircleScreen> {
 protected:
  // Chooses the formula and the unit, types the inputs the formula takes and calculates.
  void Enter(std::u16string_view formula, const QString& radius, const QString& angle, std::u16string_view unit,
             const QString& height) {
    driver().ChooseComboRow(S::kFormulaCombo, formula);
    if (screen->Combo(S::kAngleUnitCombo)->isEnabled()) driver().ChooseComboRow(S::kAngleUnitCombo, unit);
    for (const auto& [field, text] : {std::pair{S::kRadiusField, radius}, std::pair{S::kAngleField, angle},
                                      std::pair{S::kHeightField, height}}) {
      if (!screen->Edit(field)->IsReadOnly()) Retype(field, text);
    }
  }
};

TEST_F(CircleScreenTest, OpensOnCircumferenceInDegreesWithOnlyTheRadiusToType) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_TRUE(driver().device().IsOkShown());
  EXPECT_EQ(driver().Text(S::kPiField), u"3.1415926535897932384626433832795");
  EXPECT_TRUE(screen->Edit(S::kPiField)->IsReadOnly());
  EXPECT_EQ(driver().Text(S::kFormulaCombo), u"Circumference");
  EXPECT_EQ(screen->Combo(S::kFormulaCombo)->Count(), 15);
  EXPECT_EQ(screen->Combo(S::kFormulaCombo)->ItemText(14), u"Sphere Surface Area");
  EXPECT_EQ(driver().Text(S::kAngleUnitCombo), u"Degree");
  EXPECT_EQ(screen->Combo(S::kAngleUnitCombo)->ItemText(1), u"Radian");
  EXPECT_FALSE(screen->Combo(S::kAngleUnitCombo)->isEnabled());
  EXPECT_EQ(FieldStates({S::kRadiusField, S::kAngleField, S::kHeightField, S::kResultField}), "errr");
  for (const int field : {S::kRadiusField, S::kAngleField, S::kHeightField}) {
    EXPECT_EQ(driver().Text(field), u"");
    EXPECT_EQ(screen->Edit(field)->Limit(), 31);
  }
  EXPECT_EQ(driver().Text(S::kResultField), u"");
  ASSERT_NE(screen->Bar(), nullptr);
  ASSERT_EQ(screen->Bar()->ButtonCount(), 1);
  EXPECT_EQ(screen->Bar()->ButtonText(0), u"Calculate");
}

// Every field holds text before the formula is chosen; the step keeps or empties it.
TEST_F(CircleScreenTest, EachFormulaEnablesItsFieldsAndEmptiesTheRest) {
  struct Case {
    std::u16string_view formula;
    const char* states;  // radius, angle, height
    const char16_t* radius;
    const char16_t* angle;
    const char16_t* height;
    bool unitEnabled;
  };
  const Case cases[] = {
      {u"Circumference", "err", u"1", u"", u"", false},
      {u"Area", "err", u"1", u"", u"", false},
      {u"Arc Length", "eer", u"1", u"", u"", true},  // the angle is emptied though it is used
      {u"Degree/Radian Conversion", "rer", u"", u"2", u"", true},
      {u"sin (x)", "rer", u"", u"2", u"", true},
      {u"cot (x)", "rer", u"", u"2", u"", true},
      {u"Cylinder Volume", "ere", u"1", u"", u"3", false},
      {u"Sphere Surface Area", "ere", u"1", u"", u"3", false},  // the height stays editable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString());
    screen->SetItemText(S::kRadiusField, u"1");
    screen->SetItemText(S::kAngleField, u"2");
    screen->SetItemText(S::kHeightField, u"3");
    screen->SetItemText(S::kResultField, u"9.0000");
    driver().ChooseComboRow(S::kFormulaCombo, c.formula);
    EXPECT_EQ(FieldStates({S::kRadiusField, S::kAngleField, S::kHeightField}), c.states);
    EXPECT_EQ(driver().Text(S::kRadiusField), c.radius);
    EXPECT_EQ(driver().Text(S::kAngleField), c.angle);
    EXPECT_EQ(driver().Text(S::kHeightField), c.height);
    EXPECT_EQ(screen->Combo(S::kAngleUnitCombo)->isEnabled(), c.unitEnabled);
    EXPECT_EQ(driver().Text(S::kResultField), u"");
  }
}

TEST_F(CircleScreenTest, CalculatesEachKindOfFormulaAtFourPlaces) {
  struct Case {
    std::u16string_view formula;
    QString radius, angle;
    std::u16string_view unit;
    QString height;
    std::u16string_view result;
  };
  const Case cases[] = {
      {u"Circumference", "1", "", u"", "", u"6.2832"},
      {u"Circumference", "12abc", "", u"", "", u"75.3982"},  // the leading number
      {u"Circumference", "abc", "", u"", "", u"0.0000"},
      {u"Circumference", "1e999", "", u"", "", u"Infinity"},
      {u"Area", "12", "", u"", "", u"452.3893"},
      {u"Arc Length", "2", "90", u"Degree", "", u"3.1416"},
      {u"Arc Length", "2", "1.5", u"Radian", "", u"3.0000"},
      {u"Degree/Radian Conversion", "", "180", u"Degree", "", u"3.1416"},
      {u"Degree/Radian Conversion", "", "3.141592653589793", u"Radian", "", u"180.0000"},
      {u"sin (x)", "", "30", u"Degree", "", u"0.5000"},
      {u"sin (x)", "", "262.9", u"Radian", "", u"-0.8381"},
      {u"sin (x)", "", "15068", u"Degree", "", u"-0.7880"},
      {u"tan (x)", "", "89.999", u"Degree", "", u"57295.7795"},
      {u"sec (x)", "", "0", u"Degree", "", u"1.0000"},
      {u"Cylinder Volume", "2", "", u"", "3", u"37.6991"},
      {u"Sphere Volume", "1", "", u"", "5", u"4.1888"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString() + " of " + c.radius.toStdString() +
                 c.angle.toStdString());
    Enter(c.formula, c.radius, c.angle, c.unit, c.height);
    Calculate();
    EXPECT_EQ(driver().Text(S::kResultField), c.result);
  }
}

TEST_F(CircleScreenTest, RefusesThePolesAndLargeAnglesKeepingTheLastResult) {
  struct Case {
    std::u16string_view formula;
    QString angle;
    std::u16string_view unit;
  };
  const Case cases[] = {
      {u"tan (x)", "90", u"Degree"},   {u"sec (x)", "90", u"Degree"},    {u"tan (x)", "-90", u"Degree"},
      {u"tan (x)", "450", u"Degree"},  {u"sec (x)", "-270", u"Degree"},  {u"cosec (x)", "0", u"Radian"},
      {u"cot (x)", "0", u"Degree"},    {u"cot (x)", "360", u"Degree"},   {u"cosec (x)", "180", u"Degree"},
      {u"cot (x)", "-180", u"Degree"}, {u"sin (x)", "263", u"Radian"},   {u"cos (x)", "15069", u"Degree"},
      {u"sin (x)", "-263", u"Radian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString() + " of " + c.angle.toStdString());
    Enter(c.formula, "", "45", c.unit, "");
    Calculate();
    const std::u16string before = driver().Text(S::kResultField);
    ASSERT_FALSE(before.empty());
    Retype(S::kAngleField, c.angle);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_EQ(driver().Text(S::kResultField), before);
  }
}

// cot = cos ÷ sin is 0 at 90° + k·180°, where only tan and sec have poles.
TEST_F(CircleScreenTest, CotIsZeroWhereTanHasItsPoles) {
  for (const auto& [angle, unit] : {std::pair{"90", u"Degree"}, std::pair{"270", u"Degree"}, std::pair{"-90", u"Degree"},
                                    std::pair{"1.5707963267948966", u"Radian"}, std::pair{"-1.5707963267948966", u"Radian"}}) {
    SCOPED_TRACE(angle);
    Enter(u"cot (x)", "", angle, unit, "");
    Calculate();
    EXPECT_EQ(driver().Text(S::kResultField), u"0.0000");
  }
  // tan is refused at its pole whatever its sign.
  Enter(u"tan (x)", "", "-1.5707963267948966", u"Radian", "");
  EXPECT_EQ(CalculateRefused(), u"Invalid value.");
}

// As on every calculator, the refused field is selected for retyping.
TEST_F(CircleScreenTest, ARefusalSelectsTheAngle) {
  Enter(u"cosec (x)", "", "0", u"Degree", "");
  driver().ChooseComboRow(S::kAngleUnitCombo, u"Radian");
  EXPECT_EQ(CalculateRefused(), u"Invalid value.");
  EXPECT_TRUE(IsFocused(S::kAngleField));
  EXPECT_TRUE(IsWholeTextSelected(S::kAngleField));
}

// Typing right after opening goes into the radius, not the read-only pi field, which Tab passes
// by and which shows the face colour.
TEST_F(CircleScreenTest, OpensWithTheFocusInTheRadius) {
  EXPECT_TRUE(IsFocused(S::kRadiusField));
  driver().PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  driver().PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_FALSE(IsFocused(S::kPiField));
  EXPECT_FALSE(screen->Edit(S::kPiField)->focusPolicy() & Qt::TabFocus);
}

TEST_F(CircleScreenTest, ChoosingAFormulaEmptiesAValidResult) {
  Retype(S::kRadiusField, "1");
  Calculate();
  ASSERT_EQ(driver().Text(S::kResultField), u"6.2832");
  driver().ChooseComboRow(S::kFormulaCombo, u"Area");
  EXPECT_EQ(driver().Text(S::kResultField), u"");
  EXPECT_EQ(driver().Text(S::kRadiusField), u"1");
  // Choosing the same formula again is a choice too.
  Calculate();
  ASSERT_EQ(driver().Text(S::kResultField), u"3.1416");
  driver().ChooseComboRow(S::kFormulaCombo, u"Area");
  EXPECT_EQ(driver().Text(S::kResultField), u"");
}

// Enter in a field calculates, as the Calculate key does, and leaves the screen open.
TEST_F(CircleScreenTest, EnterInAFieldCalculates) {
  Retype(S::kRadiusField, "1");
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(driver().Text(S::kResultField), u"6.2832");
  EXPECT_FALSE(screen->HasEnded());
}

TEST_F(CircleScreenTest, ResultsFollowTheDisplayOptionsAtEachCalculation) {
  screen->Close();
  ChooseDisplayOptions(u"(Unlimited)", false);
  driver().Open(*screen);
  Retype(S::kRadiusField, "1");
  Calculate();
  EXPECT_EQ(driver().Text(S::kResultField), u"6.28318530717959");  // fourteen decimals
  Enter(u"sin (x)", "", "30", u"Degree", "");
  Calculate();
  EXPECT_EQ(driver().Text(S::kResultField), u"0.5");

  screen->Close();
  ChooseDisplayOptions(u"2", true);
  driver().Open(*screen);
  Enter(u"Area", "100", "", u"", "");
  Calculate();
  EXPECT_EQ(driver().Text(S::kResultField), u"31,415.93");
}

// A zoom makes the screen anew at the new density as it was left: the formula, the unit, the
// fields and their states, the result.
TEST_F(CircleScreenTest, AZoomKeepsTheFormulaTheFieldsAndTheResult) {
  Enter(u"Arc Length", "2", "1.5", u"Radian", "");
  Calculate();
  const std::string states = FieldStates({S::kRadiusField, S::kAngleField, S::kHeightField});
  platform::OverrideScreenDensity({128, 128});
  ASSERT_TRUE(driver().device().Rebuild());
  driver().Pump();
  EXPECT_EQ(driver().device().size(), QSize(320, 427));
  EXPECT_EQ(driver().Text(S::kFormulaCombo), u"Arc Length");
  EXPECT_EQ(driver().Text(S::kAngleUnitCombo), u"Radian");
  EXPECT_EQ(driver().Text(S::kRadiusField), u"2");
  EXPECT_EQ(driver().Text(S::kAngleField), u"1.5");
  EXPECT_EQ(driver().Text(S::kResultField), u"3.0000");
  EXPECT_EQ(FieldStates({S::kRadiusField, S::kAngleField, S::kHeightField}), states);
  Calculate();
  EXPECT_EQ(driver().Text(S::kResultField), u"3.0000");
}

TEST_F(CircleScreenTest, HelpOpensTheCircleAnchor) {
  ExpectHelpAt(u"#circle");
}

TEST_F(CircleScreenTest, OnlyOkEndsItAndItOpensAgainAsNew) {
  screen->Close();
  ExpectOnlyOkEnds(*screen);

  const int result = driver().Run(*screen, [&](platform::Page&) {
    driver().ChooseComboRow(S::kFormulaCombo, u"Cone Volume");
    Retype(S::kRadiusField, "2");
    Retype(S::kHeightField, "3");
    Calculate();
    EXPECT_EQ(driver().Text(S::kResultField), u"12.5664");
    driver().PressOk();
  });
  EXPECT_EQ(result, platform::IDOK);

  driver().Open(*screen);
  EXPECT_EQ(driver().Text(S::kFormulaCombo), u"Circumference");
  EXPECT_EQ(driver().Text(S::kRadiusField), u"");
  EXPECT_EQ(driver().Text(S::kHeightField), u"");
  EXPECT_EQ(driver().Text(S::kResultField), u"");
  EXPECT_EQ(driver().Text(S::kPiField), u"3.1415926535897932384626433832795");
}

}  // namespace
}  // namespace mx::calc
