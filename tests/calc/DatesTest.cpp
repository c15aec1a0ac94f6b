/*
 * Table rows and random cases drive the date calculators and compare what comes back with known
 * calendar facts. A difference is checked as the signed text of DaysBetweenText, a move as the
 * date inside MoveDate's result or as the DateMoveField that its refusal names. Moved and
 * WorkingDays build the DateMove values for most rows, one for calendar moves and one for moves
 * that skip weekends. The last test works a level lower, on day numbers, and holds
 * MoveByWorkingDays against a slow walk over single days.
 */
#include "calc/logic/Dates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "TestEnvironment.h"

namespace mx::calc {
namespace {

using platform::DateTime;
using platform::MidnightOf;

// Weekdays count from Sunday as 0, the numbering that DateTime::weekday and WeekdayOfDays are
// compared with below.
constexpr int kSunday = 0, kMonday = 1, kTuesday = 2, kWednesday = 3, kFriday = 5, kSaturday = 6;

TEST(DaysBetweenTest, CountsCalendarDaysEitherWay) {
  struct Row {
    DateTime from, to;
    const char16_t* text;
  };
  // The sign follows the direction, negative when the second date is earlier. Century rules show
  // in the totals: 1900 is no leap year but 2000 is, so 1900 to 2000 is 100 * 365 + 24 = 36524,
  // and 1900 to 2100 is 200 * 365 + 49 = 73049.
  const Row rows[] = {
      {MidnightOf(2000, 1, 1), MidnightOf(2001, 1, 1), u"366"},
      {MidnightOf(2001, 1, 1), MidnightOf(2000, 1, 1), u"-366"},
      {MidnightOf(2000, 1, 1), MidnightOf(2000, 1, 1), u"0"},
      {MidnightOf(1900, 1, 1), MidnightOf(2000, 1, 1), u"36524"},
      {MidnightOf(1900, 1, 1), MidnightOf(2100, 1, 1), u"73049"},
      {kFirstPickerDate, kLastPickerDate, u"3067670"},
      {kLastPickerDate, kFirstPickerDate, u"-3067670"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DaysBetweenText(row.from, row.to), row.text) << row.from.year << " to " << row.to.year;
  }
}

TEST(DaysBetweenTest, ADaylightSavingChangeNeverShortensADay) {
  test::ScopedVariable zone("TZ", "America/New_York");
  // The C library rereads TZ here; without the call it could go on using a zone it had already
  // loaded.
  tzset();
  // 10 March 2024 had 23 hours in New York; the picker's time of day does not count either.
  DateTime from = MidnightOf(2024, 3, 9);
  DateTime to = MidnightOf(2024, 3, 11);
  // From 23:00 on the 9th to 01:00 on the 11th only 25 hours pass, so dividing elapsed time by 24
  // would give 1 instead of 2.
  from.hour = 23;
  to.hour = 1;
  EXPECT_EQ(DaysBetweenText(from, to), u"2");
  // The opposite case: 3 November 2024 had 25 hours in New York, so these midnights lie 49 hours
  // apart.
  EXPECT_EQ(DaysBetweenText(MidnightOf(2024, 11, 2), MidnightOf(2024, 11, 4)), u"2");
  tzset();
}

struct MoveRow {
  const char* name;
  DateMove move;
  DateTime result;
};

// The braces fill DateMove in member order: from, subtract, excludeWeekends, years, months, days.
// Direction comes from subtract alone, so a move back is written with positive counts.
DateMove Moved(DateTime from, int years, int months, int days, bool subtract = false) {
  return {from, subtract, false, years, months, days};
}

// Leaves subtract off and years and months at 0, which a move that excludes weekends does not use.
DateMove WorkingDays(DateTime from, int days) { return {from, false, true, 0, 0, days}; }

TEST(MoveDateTest, MovesByYearsMonthsAndDays) {
  // Years and months form one shift, and the day is cut to the month's length only after it: 29
  // February 2012 plus a year and a month is 29 March 2013, where cutting after the year would
  // give the 28th. Days are added to the cut date, so 31 January plus a month and a day goes
  // through 28 February to 1 March.
  const MoveRow rows[] = {
      {"a month into the next year", Moved(MidnightOf(2010, 12, 15), 0, 1, 0), MidnightOf(2011, 1, 15)},
      {"twelve months", Moved(MidnightOf(2010, 12, 15), 0, 12, 0), MidnightOf(2011, 12, 15)},
      {"fifteen months back", Moved(MidnightOf(2011, 3, 15), 0, 15, 0, true), MidnightOf(2009, 12, 15)},
      {"years, months and days", Moved(MidnightOf(2011, 1, 10), 1, 2, 3), MidnightOf(2012, 3, 13)},
      {"days back across a year", Moved(MidnightOf(2011, 1, 10), 0, 0, 20, true), MidnightOf(2010, 12, 21)},
      {"nothing to move", Moved(MidnightOf(2011, 1, 10), 0, 0, 0), MidnightOf(2011, 1, 10)},
      {"negative counts are no move", Moved(MidnightOf(2011, 1, 10), -1, -5, -3), MidnightOf(2011, 1, 10)},
      // A month without the day ends on its last day.
      {"31 January plus a month", Moved(MidnightOf(2011, 1, 31), 0, 1, 0), MidnightOf(2011, 2, 28)},
      {"29 February plus a year", Moved(MidnightOf(2012, 2, 29), 1, 0, 0), MidnightOf(2013, 2, 28)},
      {"31 March minus a month", Moved(MidnightOf(2011, 3, 31), 0, 1, 0, true), MidnightOf(2011, 2, 28)},
      {"31 March minus a month in a leap year", Moved(MidnightOf(2012, 3, 31), 0, 1, 0, true), MidnightOf(2012, 2, 29)},
      {"years and months shift together", Moved(MidnightOf(2012, 2, 29), 1, 1, 0), MidnightOf(2013, 3, 29)},
      {"the days after the month end", Moved(MidnightOf(2011, 1, 31), 0, 1, 1), MidnightOf(2011, 3, 1)},
      // The whole range, and its ends.
      {"to the last day", Moved(MidnightOf(9999, 12, 30), 0, 0, 1), kLastPickerDate},
      {"to the first day", Moved(MidnightOf(1601, 1, 2), 0, 0, 1, true), kFirstPickerDate},
      {"across the whole range", Moved(kFirstPickerDate, 0, 0, 3067670), kLastPickerDate},
      {"8398 years", Moved(kFirstPickerDate, 8398, 11, 30), kLastPickerDate},
  };
  for (const MoveRow& row : rows) {
    const auto moved = MoveDate(row.move);
    // Ends the test at a refusal, before the next line reads a date that would not be there.
    ASSERT_TRUE(moved) << row.name;
    EXPECT_EQ(*moved, row.result) << row.name;
  }
}

TEST(MoveDateTest, MovesByWorkingDaysForwardOnly) {
  const DateTime wednesday = MidnightOf(2011, 1, 5);
  const DateTime friday = MidnightOf(2011, 1, 7);
  const DateTime saturday = MidnightOf(2011, 1, 8);
  const DateTime sunday = MidnightOf(2011, 1, 9);
  // The expected dates below rest on these weekdays, so a wrong one stops the test here.
  ASSERT_EQ(wednesday.weekday, kWednesday);
  ASSERT_EQ(saturday.weekday, kSaturday);
  ASSERT_EQ(sunday.weekday, kSunday);
  // A start on a weekend first moves to Monday, even for a count of 0, and counting begins there:
  // one from Saturday the 8th goes to Monday the 10th, then Tuesday the 11th. The last row leaves
  // years and months empty, which a calendar move would refuse.
  const MoveRow rows[] = {
      {"seven from a Wednesday", WorkingDays(wednesday, 7), MidnightOf(2011, 1, 14)},
      {"three from a Wednesday", WorkingDays(wednesday, 3), MidnightOf(2011, 1, 10)},
      {"three from a Friday", WorkingDays(friday, 3), MidnightOf(2011, 1, 12)},
      {"one from a Saturday", WorkingDays(saturday, 1), MidnightOf(2011, 1, 11)},
      {"none from a Saturday", WorkingDays(saturday, 0), MidnightOf(2011, 1, 10)},
      {"none from a Sunday", WorkingDays(sunday, 0), MidnightOf(2011, 1, 10)},
      {"none from a Friday", WorkingDays(friday, 0), friday},
      {"a negative count is none", WorkingDays(saturday, -4), MidnightOf(2011, 1, 10)},
      {"five are a week", WorkingDays(friday, 5), MidnightOf(2011, 1, 14)},
      {"a million from a Saturday", WorkingDays(saturday, 1000000), MidnightOf(5844, 2, 5)},
      {"two million from the first day", WorkingDays(kFirstPickerDate, 2000000), MidnightOf(9267, 2, 21)},
      {"subtract, years and months are unused", {saturday, true, true, std::nullopt, std::nullopt, 1}, MidnightOf(2011, 1, 11)},
  };
  for (const MoveRow& row : rows) {
    const auto moved = MoveDate(row.move);
    ASSERT_TRUE(moved) << row.name;
    EXPECT_EQ(*moved, row.result) << row.name;
  }
  // A million working days are 200,000 whole weeks from Monday 10 January, so the end is a Monday
  // again.
  EXPECT_EQ(MoveDate(WorkingDays(saturday, 1000000))->weekday, kMonday);
  EXPECT_EQ(MoveDate(WorkingDays(wednesday, 7))->weekday, kFriday);
  EXPECT_EQ(MoveDate(WorkingDays(saturday, 1))->weekday, kTuesday);
}

TEST(MoveDateTest, RefusesCountsBeyond32BitsAndResultsOutsideThePickersDates) {
  struct Row {
    const char* name;
    DateMove move;
    DateMoveField field;
  };
  const DateTime date = MidnightOf(2011, 1, 10);
  // An empty count stands for a number that did not fit 32 bits. Otherwise the refusal names the
  // step that left the range: 7000 years reach 9011, which is fine, and the two million days then
  // go past 9999. With years and months both at their largest, Months is named, since the two
  // shift together.
  const Row rows[] = {
      {"years beyond 32 bits", {date, false, false, std::nullopt, 0, 0}, DateMoveField::Years},
      {"months beyond 32 bits", {date, false, false, 0, std::nullopt, 0}, DateMoveField::Months},
      {"days beyond 32 bits", {date, false, false, 0, 0, std::nullopt}, DateMoveField::Days},
      {"working days beyond 32 bits", {date, false, true, 0, 0, std::nullopt}, DateMoveField::Days},
      {"a day before the first", Moved(kFirstPickerDate, 0, 0, 1, true), DateMoveField::Days},
      {"a day after the last", Moved(kLastPickerDate, 0, 0, 1), DateMoveField::Days},
      {"a month after the last", Moved(kLastPickerDate, 0, 1, 0), DateMoveField::Months},
      {"a year before the first", Moved(MidnightOf(1601, 12, 31), 1, 0, 0, true), DateMoveField::Years},
      {"the most years", Moved(date, 2147483647, 0, 0), DateMoveField::Years},
      {"the most years back", Moved(date, 2147483647, 0, 0, true), DateMoveField::Years},
      {"the most months", Moved(date, 2147483647, 2147483647, 0), DateMoveField::Months},
      {"the most days", Moved(date, 0, 0, 2147483647), DateMoveField::Days},
      {"the most days back", Moved(date, 0, 0, 2147483647, true), DateMoveField::Days},
      {"in range after the years, beyond after the days", Moved(date, 7000, 0, 2000000), DateMoveField::Days},
      {"the most working days", WorkingDays(date, 2147483647), DateMoveField::Days},
      {"working days past the last", WorkingDays(MidnightOf(9999, 12, 31), 1), DateMoveField::Days},
  };
  for (const Row& row : rows) {
    const auto moved = MoveDate(row.move);
    ASSERT_TRUE(moved.Refused()) << row.name;
    EXPECT_EQ(moved.refusal(), Refuse(row.field)) << row.name;
  }
}

// The working day reached by stepping one day at a time.
std::int64_t SteppedWorkingDays(std::int64_t day, std::int64_t count) {
  auto weekend = [](std::int64_t d) {
    const int w = platform::WeekdayOfDays(d);
    return w == kSaturday || w == kSunday;
  };
  while (weekend(day)) ++day;
  // Each round takes at least one step and then runs on past a weekend, so Friday goes to Monday
  // in one round.
  for (std::int64_t i = 0; i < count; ++i) {
    do ++day;
    while (weekend(day));
  }
  return day;
}

TEST(MoveByWorkingDaysTest, AgreesWithSteppingOneDayAtATime) {
  std::mt19937_64 random(20110108);
  const std::int64_t first = platform::DaysFromCivil(1601, 1, 1);
  const std::int64_t last = platform::DaysFromCivil(9999, 12, 31);
  // 3000 working days span 600 weeks, or 4200 days, plus at most two to leave a weekend, so
  // starting 5000 days before the end keeps each result in range.
  std::uniform_int_distribution<std::int64_t> days(first, last - 5000);
  std::uniform_int_distribution<std::int64_t> counts(0, 3000);
  for (int i = 0; i < 5000; ++i) {
    const std::int64_t from = days(random);
    // The first hundred rounds cycle through counts 0 to 11, where an error around a weekend shows
    // most directly; the rest draw up to 3000.
    const std::int64_t count = i < 100 ? i % 12 : counts(random);
    ASSERT_EQ(MoveByWorkingDays(from, count), SteppedWorkingDays(from, count)) << from << " + " << count;
  }
}

}  // namespace
}  // namespace mx::calc
