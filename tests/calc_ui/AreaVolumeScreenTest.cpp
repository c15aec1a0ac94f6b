// The area/volume calculator: its opening state, the enabling of its fields by formula, its six
// formulas with any lengths (it refuses none), help and closing.

#include "CalcUiFixture.h"

#include "calc/ui/AreaVolumeScreen.h"

#include "platform/qt/Text.h"

namespace mx::calc {
namespace {

using S = AreaVolumeScreen;

class AreaVolumeScreenTest : public test::OpenCalculatorTest<AreaVolumeScreen> {};

TEST_F(AreaVolumeScreenTest, OpensOnRectangleAreaWithTheBaseAside) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_EQ(driver().Text(S::kFormulaCombo), u"Rectangle Area");
  EXPECT_EQ(screen->Combo(S::kFormulaCombo)->Count(), 6);
  EXPECT_EQ(screen->Combo(S::kFormulaCombo)->ItemText(5), u"Pyramid Volume (Rectangular Base)");
  EXPECT_EQ(FieldStates({S::kBaseField, S::kWidthField, S::kHeightField, S::kResultField}), "reer");
  for (const int field : {S::kBaseField, S::kWidthField, S::kHeightField}) {
    EXPECT_EQ(screen->Edit(field)->Limit(), 31);
    EXPECT_EQ(driver().Text(field), u"");
  }
  EXPECT_EQ(driver().Text(S::kResultField), u"");
}

// The read-only Base field is passed by: the screen opens in the Width field, and Tab from the
// formula goes there too.
TEST_F(AreaVolumeScreenTest, TheReadOnlyBaseTakesNoFocus) {
  EXPECT_TRUE(IsFocused(S::kWidthField));
  driver().Focus(S::kFormulaCombo);
  driver().PressKey(Qt::Key_Tab);
  EXPECT_TRUE(IsFocused(S::kWidthField));
  driver().ChooseComboRow(S::kFormulaCombo, u"Triangle Area");
  driver().Focus(S::kFormulaCombo);
  driver().PressKey(Qt::Key_Tab);
  EXPECT_TRUE(IsFocused(S::kBaseField)) << "editable again, a tab stop again";
}

TEST_F(AreaVolumeScreenTest, EachFormulaEnablesItsFieldsAndEmptiesTheResult) {
  struct Case {
    std::u16string_view formula;
    const char* states;  // base, width, height
    const char16_t* base;
    const char16_t* width;
  };
  const Case cases[] = {
      {u"Rectangle Perimeter", "ree", u"", u"2"},
      {u"Rectangular Prism Volume", "eee", u"1", u"2"},
      {u"Rectangular Prism Surface Area", "eee", u"1", u"2"},
      {u"Triangle Area", "ere", u"1", u""},
      {u"Pyramid Volume (Rectangular Base)", "eee", u"1", u"2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString());
    screen->SetItemText(S::kBaseField, u"1");
    screen->SetItemText(S::kWidthField, u"2");
    screen->SetItemText(S::kHeightField, u"3");
    screen->SetItemText(S::kResultField, u"9.0000");
    driver().ChooseComboRow(S::kFormulaCombo, c.formula);
    EXPECT_EQ(FieldStates({S::kBaseField, S::kWidthField, S::kHeightField}), c.states);
    EXPECT_EQ(driver().Text(S::kBaseField), c.base);
    EXPECT_EQ(driver().Text(S::kWidthField), c.width);
    EXPECT_EQ(driver().Text(S::kHeightField), u"3");
    EXPECT_EQ(driver().Text(S::kResultField), u"");
  }
}

TEST_F(AreaVolumeScreenTest, CalculatesEveryFormulaAndRefusesNoLength) {
  struct Case {
    std::u16string_view formula;
    QString base, width, height;
    std::u16string_view result;
  };
  const Case cases[] = {
      {u"Rectangle Area", "", "4", "3", u"12.0000"},
      {u"Rectangle Area", "", "-4", "3", u"-12.0000"},
      {u"Rectangle Area", "", "1e999", "2", u"Infinity"},
      {u"Rectangle Area", "", "1e999", "0", u"Undefined"},
      {u"Rectangle Perimeter", "", "2", "3", u"10.0000"},
      {u"Rectangular Prism Volume", "2", "3", "4", u"24.0000"},
      {u"Rectangular Prism Surface Area", "2", "3", "4", u"52.0000"},
      {u"Triangle Area", "3", "", "4", u"6.0000"},
      {u"Triangle Area", "0", "", "4", u"0.0000"},
      {u"Pyramid Volume (Rectangular Base)", "3", "4", "5", u"20.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.formula).toStdString());
    driver().ChooseComboRow(S::kFormulaCombo, c.formula);
    for (const auto& [field, text] : {std::pair{S::kBaseField, c.base}, std::pair{S::kWidthField, c.width},
                                      std::pair{S::kHeightField, c.height}}) {
      if (!screen->Edit(field)->IsReadOnly()) Retype(field, text);
    }
    Calculate();
    EXPECT_EQ(driver().Text(S::kResultField), c.result);
  }
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
}

TEST_F(AreaVolumeScreenTest, HelpOpensItsAnchorAndOnlyOkEndsIt) {
  ExpectHelpAt(u"#areavol");

  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

}  // namespace
}  // namespace mx::calc
