// The add/subtract days calculator: the moves of years, months and days with their month ends,
// working days, the counts' arrows, the weekend box, the refusals and closing. Dates are written
// as the driver's locale writes a long date.

#include "CalcUiFixture.h"

#include "calc/ui/AddDaysScreen.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

namespace mx::calc {
namespace {

using S = AddDaysScreen;

class AddDaysScreenTest : public test::OpenCalculatorTest<AddDaysScreen> {
 protected:
  void SetWeekendsExcluded(bool excluded) {
    if (screen->CheckBox(S::kExcludeWeekendsBox)->IsChecked() != excluded) driver().Tap(S::kExcludeWeekendsBox);
  }
  // The date, the direction and the counts as the user gives them.
  void Enter(int year, int month, int day, bool subtract, bool excludeWeekends, const QString& years,
             const QString& months, const QString& days) {
    SetWeekendsExcluded(false);
    driver().TypeDate(S::kFromPicker, year, month, day);
    driver().Tap(subtract ? S::kSubtractRadio : S::kAddRadio);
    Retype(S::kYearsField, years);
    Retype(S::kMonthsField, months);
    Retype(S::kDaysField, days);
    SetWeekendsExcluded(excludeWeekends);
  }
  std::string Enabled(std::initializer_list<int> ids) {
    std::string states;
    for (const int id : ids) states += screen->Item(id)->isEnabled() ? 'e' : 'd';
    return states;
  }
};

TEST_F(AddDaysScreenTest, OpensOnTodayAddingWithEmptyCountsAndNoDate) {
  EXPECT_EQ(screen->WindowText(), u"Add/Subtract Days");
  EXPECT_TRUE(driver().device().IsOkShown());
  const platform::DatePickerControl* picker = screen->DatePicker(S::kFromPicker);
  EXPECT_EQ(picker->Date(), platform::MidnightOf(2014, 4, 15));
  EXPECT_EQ(picker->First(), platform::MidnightOf(1601, 1, 1));
  EXPECT_EQ(picker->Last(), platform::MidnightOf(9999, 12, 31));
  EXPECT_TRUE(screen->Radio(S::kAddRadio)->IsChecked());
  EXPECT_FALSE(screen->Radio(S::kSubtractRadio)->IsChecked());
  EXPECT_FALSE(screen->CheckBox(S::kExcludeWeekendsBox)->IsChecked());
  EXPECT_EQ(screen->CheckBox(S::kExcludeWeekendsBox)->text(), QStringLiteral("Exclude weekends (Saturday && Sunday)"));
  for (const int id : {S::kYearsField, S::kMonthsField, S::kDaysField}) EXPECT_EQ(driver().Text(id), u"");
  for (const int id : {S::kYearsUpDown, S::kMonthsUpDown, S::kDaysUpDown}) {
    EXPECT_EQ(screen->UpDown(id)->Low(), 0);
    EXPECT_EQ(screen->UpDown(id)->High(), 999);
  }
  EXPECT_EQ(driver().Text(S::kDateLabel), u"");
  ASSERT_NE(screen->Bar(), nullptr);
  EXPECT_EQ(screen->Bar()->ButtonText(0), u"Calculate");
  Calculate();  // nothing to move: the start date itself
  EXPECT_EQ(driver().Text(S::kDateLabel), u"Tuesday, April 15, 2014");
}

TEST_F(AddDaysScreenTest, MovesByYearsMonthsAndDaysKeepingTheDayWithinTheMonth) {
  struct Case {
    const char* name;
    int year, month, day;
    bool subtract;
    QString years, months, days;
    std::u16string_view shown;
  };
  const Case cases[] = {
      {"a month into the next year", 2010, 12, 15, false, "", "1", "", u"Saturday, January 15, 2011"},
      {"twelve months", 2010, 12, 15, false, "", "12", "", u"Thursday, December 15, 2011"},
      {"fifteen months back", 2011, 3, 15, true, "", "15", "", u"Tuesday, December 15, 2009"},
      {"years, months and days", 2011, 1, 10, false, "1", "2", "3", u"Tuesday, March 13, 2012"},
      {"31 January and a month", 2011, 1, 31, false, "", "1", "", u"Monday, February 28, 2011"},
      {"29 February and a year", 2012, 2, 29, false, "1", "", "", u"Thursday, February 28, 2013"},
      {"31 March less a month", 2011, 3, 31, true, "", "1", "", u"Monday, February 28, 2011"},
      {"29 February, a year and a month", 2012, 2, 29, false, "1", "1", "", u"Friday, March 29, 2013"},
      {"more days than the arrows give", 2014, 4, 15, false, "", "", "1000", u"Monday, January 9, 2017"},
      {"zero counts move nothing", 2014, 4, 15, true, "0", "0", "0", u"Tuesday, April 15, 2014"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.year, c.month, c.day, c.subtract, false, c.years, c.months, c.days);
    Calculate();
    EXPECT_EQ(driver().Text(S::kDateLabel), c.shown);
  }
}

TEST_F(AddDaysScreenTest, ExcludingWeekendsMovesForwardByWorkingDays) {
  struct Case {
    int year, month, day;
    QString days;
    std::u16string_view shown;
  };
  const Case cases[] = {
      {2011, 1, 5, "7", u"Friday, January 14, 2011"},     {2011, 1, 5, "3", u"Monday, January 10, 2011"},
      {2011, 1, 7, "3", u"Wednesday, January 12, 2011"},  {2011, 1, 8, "1", u"Tuesday, January 11, 2011"},
      {2011, 1, 8, "0", u"Monday, January 10, 2011"},     {2011, 1, 9, "", u"Monday, January 10, 2011"},
      {2011, 1, 8, "1000000", u"Monday, February 5, 5844"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.shown).toStdString());
    // The years, months and Subtract put aside by the box are not used.
    Enter(c.year, c.month, c.day, true, true, "5", "5", c.days);
    Calculate();
    EXPECT_EQ(driver().Text(S::kDateLabel), c.shown);
  }
}

TEST_F(AddDaysScreenTest, TheWeekendBoxTurnsBackToAddAndPutsYearsAndMonthsAside) {
  driver().Tap(S::kSubtractRadio);
  ASSERT_TRUE(screen->Radio(S::kSubtractRadio)->IsChecked());
  const std::initializer_list<int> aside = {S::kAddRadio,     S::kSubtractRadio, S::kYearsField,
                                            S::kYearsUpDown,  S::kMonthsField,   S::kMonthsUpDown};
  driver().Tap(S::kExcludeWeekendsBox);
  EXPECT_TRUE(screen->Radio(S::kAddRadio)->IsChecked());
  EXPECT_FALSE(screen->Radio(S::kSubtractRadio)->IsChecked());
  EXPECT_EQ(Enabled(aside), "dddddd");
  EXPECT_EQ(Enabled({S::kDaysField, S::kDaysUpDown}), "ee");
  driver().Tap(S::kExcludeWeekendsBox);
  EXPECT_EQ(Enabled(aside), "eeeeee");
  EXPECT_TRUE(screen->Radio(S::kAddRadio)->IsChecked());
}

TEST_F(AddDaysScreenTest, TheArrowsStepTheCounts) {
  driver().TypeDate(S::kFromPicker, 2011, 1, 10);
  const QRect days = screen->ItemRect(S::kDaysUpDown);
  const QPoint right(days.right() - days.width() / 4, days.center().y());
  for (int i = 0; i < 3; ++i) driver().TapAt(right);
  EXPECT_EQ(driver().Text(S::kDaysField), u"3");
  const QRect months = screen->ItemRect(S::kMonthsUpDown);
  driver().TapAt(QPoint(months.left() + months.width() / 4, months.center().y()));
  EXPECT_EQ(driver().Text(S::kMonthsField), u"999");  // below 0 wraps round
  driver().PressKey(Qt::Key_Up);
  EXPECT_EQ(driver().Text(S::kMonthsField), u"0");
  driver().PressKey(Qt::Key_Up);
  Calculate();
  EXPECT_EQ(driver().Text(S::kDateLabel), u"Sunday, February 13, 2011");
}

TEST_F(AddDaysScreenTest, RefusesCountsBeyondThirtyTwoBitsAndDatesOutsideTheRange) {
  Enter(2014, 4, 15, false, false, "", "", "1");
  Calculate();
  ASSERT_EQ(driver().Text(S::kDateLabel), u"Wednesday, April 16, 2014");
  struct Case {
    const char* name;
    int year, month, day;
    bool subtract, excludeWeekends;
    QString years, months, days;
    int refused;  // selected for retyping, as on every calculator
  };
  const Case cases[] = {
      {"days beyond 32 bits", 2014, 4, 15, false, false, "", "", "4294967296", S::kDaysField},
      {"months beyond 32 bits", 2014, 4, 15, true, false, "", "99999999999", "", S::kMonthsField},
      {"working days beyond 32 bits", 2014, 4, 15, false, true, "", "", "2147483648", S::kDaysField},
      {"past the last date", 9999, 12, 31, false, false, "", "", "1", S::kDaysField},
      {"before the first date", 1601, 1, 1, true, false, "", "", "1", S::kDaysField},
      {"years past 9999", 2014, 4, 15, false, false, "8000", "", "", S::kYearsField},
      {"months before 1601", 2014, 4, 15, true, false, "", "9999", "", S::kMonthsField},
      {"working days past 9999", 9999, 12, 30, false, true, "", "", "2", S::kDaysField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.year, c.month, c.day, c.subtract, c.excludeWeekends, c.years, c.months, c.days);
    driver().Focus(S::kFromPicker);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_EQ(driver().Text(S::kDateLabel), u"Wednesday, April 16, 2014");
    EXPECT_TRUE(IsFocused(c.refused));
    EXPECT_TRUE(IsWholeTextSelected(c.refused));
  }
}

TEST_F(AddDaysScreenTest, HelpOpensItsAnchorAndOnlyOkEndsIt) {
  ExpectHelpAt(u"#addsub");
  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

}  // namespace
}  // namespace mx::calc
