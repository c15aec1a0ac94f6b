#include "platform/core/Calendar.h"

#include "platform/core/LocaleInfo.h"

#include <gtest/gtest.h>

namespace mx::platform {
namespace {

TEST(CalendarTest, CountsDaysAcrossTheWholeCalendarAndBack) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(1601, 1, 1), -134774);
  EXPECT_EQ(DaysFromCivil(2100, 1, 1) - DaysFromCivil(1900, 1, 1), 73049);
  EXPECT_EQ(DaysFromCivil(2001, 1, 1) - DaysFromCivil(2000, 1, 1), 366);
  EXPECT_EQ(WeekdayOfDays(DaysFromCivil(2014, 4, 14)), 1);  // a Monday
  EXPECT_EQ(WeekdayOfDays(DaysFromCivil(1601, 1, 1)), 1);
  EXPECT_EQ(WeekdayOfDays(DaysFromCivil(9999, 12, 31)), 5);
  for (std::int64_t days = DaysFromCivil(1, 1, 1); days <= DaysFromCivil(9999, 12, 31); days += 97) {
    const CivilDate date = CivilFromDays(days);
    ASSERT_TRUE(IsRealDate(date.year, date.month, date.day)) << days;
    ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), days);
  }
}

TEST(CalendarTest, ARealDateHasItsMonthsDaysInTheYears1To9999) {
  EXPECT_TRUE(IsRealDate(2012, 2, 29));
  EXPECT_TRUE(IsRealDate(2000, 2, 29));
  EXPECT_FALSE(IsRealDate(1900, 2, 29));
  EXPECT_FALSE(IsRealDate(2014, 2, 30));
  EXPECT_FALSE(IsRealDate(2014, 13, 1));
  EXPECT_FALSE(IsRealDate(2014, 0, 1));
  EXPECT_FALSE(IsRealDate(2014, 4, 0));
  EXPECT_FALSE(IsRealDate(0, 1, 1));
  EXPECT_FALSE(IsRealDate(10000, 1, 1));
  EXPECT_EQ(MidnightOf(2014, 4, 14), (DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));
}

TEST(CalendarTest, TheEnglishLongDateNamesWeekdayAndMonth) {
  EXPECT_EQ(EnglishLongDate(MidnightOf(2012, 1, 16)), u"Monday, January 16, 2012");
  EXPECT_EQ(EnglishLongDate(MidnightOf(1601, 1, 1)), u"Monday, January 1, 1601");
}

}  // namespace
}  // namespace mx::platform
