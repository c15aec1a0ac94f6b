#pragma once

#include "currency/logic/RatesStore.h"
#include "platform/core/Calendar.h"

#include <array>
#include <string>
#include <string_view>

// How old the rates in use are, and the week of rates the file holds.
namespace mx::currency {

// Rates older than this many days are shown as a warning.
inline constexpr int kFreshRateDays = 7;

struct RatesAge {
  std::u16string text;  // "30 Dec 2025, 4 days old"
  bool stale = false;   // older than kFreshRateDays
};

// The date of the rates and their age on `today` in whole calendar days: "today", "1 day old",
// "n days old"; a date after today (a clock set back) gives the date alone.
RatesAge AgeOfRates(const platform::DateTime& ratesDate, const platform::DateTime& today);

// One currency's seven days against the base currency, oldest first; 0 where a day has no rate.
struct RatesWeek {
  std::u16string code;
  std::array<double, kRateColumns> rates{};
  double lowest = 0;   // of the days with a rate; 0 when none has one
  double highest = 0;
  int days = 0;        // the days with a rate
};

// The week of `code` in the store; the base currency is 1 every day the file dates.
RatesWeek WeekOf(const RatesStore& store, std::u16string_view code);

}  // namespace mx::currency
