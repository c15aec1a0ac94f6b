#pragma once

#include <cstdint>

namespace mx::platform {

// The platform's calendar date record: Gregorian, month 1 to 12, weekday 0 (Sunday) to 6.
struct DateTime {
  int year = 1601;
  int month = 1;
  int weekday = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const DateTime&) const = default;
};

// The dates the platform's calendar functions accept: 1 January 1601 to 31 December 9999.
inline constexpr int kFirstCalendarYear = 1601;
inline constexpr int kLastCalendarYear = 9999;

constexpr bool IsLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days in the month of the year (0 for a month outside 1 to 12).
constexpr int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// True for a real proleptic Gregorian date of the years 1 to 9999.
constexpr bool IsRealDate(std::int64_t year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

// Days from 1 January 1970 to the date (negative before it), proleptic Gregorian; exact for
// any year a 64-bit count of days can hold.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  std::int64_t year = 1970;
  int month = 1;
  int day = 1;
  bool operator==(const CivilDate&) const = default;
};

// The date that lies days after 1 January 1970 (before it when negative).
constexpr CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// 0 (Sunday) to 6 (Saturday) of the day count of DaysFromCivil (1 January 1970 was a Thursday).
constexpr int WeekdayOfDays(std::int64_t days) {
  const std::int64_t w = (days + 4) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

// The date at midnight with its weekday; the date must be one that IsRealDate accepts.
constexpr DateTime MidnightOf(int year, int month, int day) {
  return {year, month, WeekdayOfDays(DaysFromCivil(year, month, day)), day, 0, 0, 0, 0};
}

// The current local date and time, from the clock service.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime LocalNow() = 0;
};

// The system's clock in the local time zone.
class SystemClock final : public Clock {
 public:
  DateTime LocalNow() override;
};

// Core().clock's local date and time.
DateTime LocalNow();

}  // namespace mx::platform
