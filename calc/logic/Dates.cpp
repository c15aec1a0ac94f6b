#include "calc/logic/Dates.h"

#include <algorithm>

#include "calc/logic/ResultText.h"

namespace mx::calc {

namespace {

using platform::DateTime;

constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int kMonthsPerYear = 12;

std::int64_t DayCountOf(const DateTime& date) { return platform::DaysFromCivil(date.year, date.month, date.day); }

constexpr std::int64_t kFirstDay = platform::DaysFromCivil(1601, 1, 1);
constexpr std::int64_t kLastDay = platform::DaysFromCivil(9999, 12, 31);

// The day itself on a working day, else the Monday after the weekend.
std::int64_t SkipWeekend(std::int64_t day) {
  const int weekday = platform::WeekdayOfDays(day);
  if (weekday == kSaturday) return day + 2;
  if (weekday == kSunday) return day + 1;
  return day;
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Outcome<DateTime, DateMoveField> DateOfDay(std::int64_t day, DateMoveField moved) {
  if (day < kFirstDay || day > kLastDay) return Refuse(moved);
  const platform::CivilDate date = platform::CivilFromDays(day);
  return platform::MidnightOf(static_cast<int>(date.year), date.month, date.day);
}

}  // namespace

std::int64_t DaysBetween(const DateTime& from, const DateTime& to) { return DayCountOf(to) - DayCountOf(from); }

std::u16string DaysBetweenText(const DateTime& from, const DateTime& to) {
  return IntegerText(DaysBetween(from, to));
}

std::int64_t MoveByWorkingDays(std::int64_t from, std::int64_t count) {
  constexpr std::int64_t kWorkingDaysPerWeek = 5;
  constexpr std::int64_t kDaysPerWeek = 7;
  std::int64_t day = SkipWeekend(from);
  if (count <= 0) return day;
  // Five working days from a working day are the same weekday a week later.
  day += (count / kWorkingDaysPerWeek) * kDaysPerWeek;
  for (std::int64_t rest = count % kWorkingDaysPerWeek; rest > 0; --rest) day = SkipWeekend(day + 1);
  return day;
}

Outcome<DateTime, DateMoveField> MoveDate(const DateMove& move) {
  using enum DateMoveField;
  const std::int64_t start = DayCountOf(move.from);
  if (move.excludeWeekends) {
    if (!move.days) return Refuse(Days);
    return DateOfDay(MoveByWorkingDays(start, *move.days), Days);
  }
  if (!move.years) return Refuse(Years);
  if (!move.months) return Refuse(Months);
  if (!move.days) return Refuse(Days);

  const std::int64_t sign = move.subtract ? -1 : 1;
  const std::int64_t years = std::max<std::int64_t>(*move.years, 0);
  const std::int64_t months = std::max<std::int64_t>(*move.months, 0);
  const std::int64_t days = std::max<std::int64_t>(*move.days, 0);
  const DateMoveField moved = days > 0 ? Days : months > 0 ? Months : Years;

  std::int64_t day = start;
  if (years > 0 || months > 0) {
    // Counted in months from January of year 0, the years and months move the date at once.
    const std::int64_t monthCount =
        move.from.year * std::int64_t{kMonthsPerYear} + (move.from.month - 1) + sign * (years * kMonthsPerYear + months);
    const std::int64_t year = FloorDivide(monthCount, kMonthsPerYear);
    const int month = static_cast<int>(monthCount - year * kMonthsPerYear) + 1;
    day = platform::DaysFromCivil(year, month, std::min(move.from.day, platform::DaysInMonth(year, month)));
  }
  day += sign * days;
  return DateOfDay(day, moved);
}

}  // namespace mx::calc
