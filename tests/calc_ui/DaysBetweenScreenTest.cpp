// The days-between calculator: both dates start today, and the count follows every date the
// user picks, as calendar days whatever the time zone does to a day.

#include "CalcUiFixture.h"

#include "calc/ui/DaysBetweenScreen.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace mx::calc {
namespace {

using S = DaysBetweenScreen;

class DaysBetweenScreenTest : public test::OpenCalculatorTest<DaysBetweenScreen> {
 protected:
  std::u16string Between(int y1, int m1, int d1, int y2, int m2, int d2) {
    driver().TypeDate(S::kFromPicker, y1, m1, d1);
    driver().TypeDate(S::kToPicker, y2, m2, d2);
    return driver().Text(S::kDaysField);
  }
};

// A date typed as the picker shows it counts from that date once the field is left; one it
// cannot read leaves the date and the count as they were.
TEST_F(DaysBetweenScreenTest, CountsFromADateTypedAsShown) {
  const test::ScopedLocale english(QLocale::c());  // "d MMM yyyy"
  Open();
  Retype(S::kFromPicker, "15 Mar 2014");
  driver().PressKey(Qt::Key_Tab);
  EXPECT_EQ(screen->DatePicker(S::kFromPicker)->Text(), u"15 Mar 2014");
  EXPECT_EQ(driver().Text(S::kDaysField), u"31");
  Retype(S::kFromPicker, "29 Feb 2014");
  driver().PressKey(Qt::Key_Tab);
  EXPECT_EQ(screen->DatePicker(S::kFromPicker)->Text(), u"15 Mar 2014");
  EXPECT_TRUE(screen->DatePicker(S::kFromPicker)->IsMarkedRefused());
  EXPECT_EQ(driver().Text(S::kDaysField), u"31");
}

TEST_F(DaysBetweenScreenTest, OpensOnTodayTwiceWithNoDays) {
  EXPECT_EQ(screen->WindowText(), u"Mensurix");
  EXPECT_TRUE(driver().device().IsOkShown());
  for (const int id : {S::kFromPicker, S::kToPicker}) {
    const platform::DatePickerControl* picker = screen->DatePicker(id);
    EXPECT_EQ(picker->Date(), platform::MidnightOf(2014, 4, 15));  // the driver's clock
    EXPECT_EQ(picker->First(), platform::MidnightOf(1601, 1, 1));
    EXPECT_EQ(picker->Last(), platform::MidnightOf(9999, 12, 31));
  }
  EXPECT_EQ(driver().Text(S::kDaysField), u"0");
  EXPECT_TRUE(screen->Edit(S::kDaysField)->IsReadOnly());
  ASSERT_NE(screen->Bar(), nullptr);
  EXPECT_EQ(screen->Bar()->ButtonCount(), 0);
}

TEST_F(DaysBetweenScreenTest, CountsTheDaysOfEachPairTheUserPicks) {
  EXPECT_EQ(Between(2000, 1, 1, 2001, 1, 1), u"366");
  EXPECT_EQ(Between(2001, 1, 1, 2000, 1, 1), u"-366");
  EXPECT_EQ(Between(2000, 1, 1, 2000, 1, 1), u"0");
  EXPECT_EQ(Between(1900, 1, 1, 2000, 1, 1), u"36524");
  EXPECT_EQ(Between(1900, 1, 1, 2100, 1, 1), u"73049");
  EXPECT_EQ(Between(1601, 1, 1, 9999, 12, 31), u"3067670");
  // Changing one date alone counts again.
  driver().TypeDate(S::kToPicker, 1601, 1, 2);
  EXPECT_EQ(driver().Text(S::kDaysField), u"1");
}

// 10 March 2024 lasted 23 hours in New York; it is still a day.
TEST_F(DaysBetweenScreenTest, ADaylightSavingChangeShortensNoDay) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("TZ", "America/New_York", 1);
  tzset();
  EXPECT_EQ(Between(2024, 3, 9, 2024, 3, 11), u"2");
  EXPECT_EQ(Between(2024, 11, 2, 2024, 11, 4), u"2");
  if (before) setenv("TZ", before->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(DaysBetweenScreenTest, HelpOpensItsAnchorAndOnlyOkEndsIt) {
  ExpectHelpAt(u"#dbtwd");
  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

}  // namespace
}  // namespace mx::calc
