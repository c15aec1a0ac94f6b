#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/logic/Outcome.h"
#include "platform/core/Calendar.h"

// The date calculators: days between two dates, and a date moved by years, months and days or
// by working days. Pure calendar arithmetic on the Gregorian day count: no time zone or
// daylight-saving change can shorten a day.
namespace mx::calc {

// The dates the pickers offer and every result must stay in: 1 January 1601 to
// 31 December 9999.
inline constexpr platform::DateTime kFirstPickerDate = platform::MidnightOf(1601, 1, 1);
inline constexpr platform::DateTime kLastPickerDate = platform::MidnightOf(9999, 12, 31);

// Days from one date to another (negative when `to` is earlier); the time of day is ignored.
// Both must be real dates.
std::int64_t DaysBetween(const platform::DateTime& from, const platform::DateTime& to);

// The days-between field's text: the count as "%d" ("0" for the same date, "-366" backwards).
std::u16string DaysBetweenText(const platform::DateTime& from, const platform::DateTime& to);

// The add/subtract days screen's count fields.
enum class DateMoveField { Years, Months, Days };

struct DateMove {
  platform::DateTime from;  // the picker's date, a real one; its time of day is ignored
  bool subtract = false;
  bool excludeWeekends = false;
  // As ReadDayCount reads them: nothing for a number beyond 32 bits.
  std::optional<std::int32_t> years = 0;
  std::optional<std::int32_t> months = 0;
  std::optional<std::int32_t> days = 0;
};

// The moved date at midnight, with its weekday. Weekends excluded, the date moves forward by the
// days count in working days (years, months and the subtract choice unused). Otherwise each
// count above 0 moves it back (subtract) or forward: years and months together as one shift of
// months, the day then kept within the month's last day (31 January + 1 month is 28 or 29
// February), then the days exactly. A count of 0 or below leaves its part unchanged. Refused: a
// count in use that is not a 32-bit number (its field), and a result outside the pickers'
// dates (the field of the last count that moved the date).
Outcome<platform::DateTime, DateMoveField> MoveDate(const DateMove& move);

// The working day reached from `from` (a day count of DaysFromCivil) in `count` steps, each to
// the next day that is neither a Saturday nor a Sunday, after a start on a weekend has moved to
// the following Monday; a count of 0 or below gives that start. Constant time for any count.
std::int64_t MoveByWorkingDays(std::int64_t from, std::int64_t count);

}  // namespace mx::calc
