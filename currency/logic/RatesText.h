#pragma once

#include "platform/core/Calendar.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mx::currency {

// The base currency: every rate is the value of one unit in it, and its own rate is 1.0.
inline constexpr std::u16string_view kBaseCurrency = u"CAD";

// The file holds seven business days; line 8 picks one of them for every rate.
inline constexpr int kRateColumns = 7;

// Rates by code, in ordinal order of the codes (letter case significant).
using RateTable = std::map<std::u16string, double, std::less<>>;
// Each code's rates in the seven columns, oldest first: 0.0 where a column has none.
using WeekTable = std::map<std::u16string, std::array<double, kRateColumns>, std::less<>>;

struct RatesText {
  RateTable rates;
  WeekTable weeks;  // the base currency 1.0 in every column
  int selectedColumn = 0;  // 1 to 7; 0 when line 8 is missing or "NA" in all seven columns
  platform::DateTime date;  // the selected column's date; `now` when it has none
  bool dated = false;       // the date is the selected column's own, a real date of line 7
  // The text ends with a line end and every data line has as many fields as the dates line: a
  // body cut short in transit is neither.
  bool whole = false;
};

// Reads a seven-day rate summary (the whole file's bytes): Windows-1252, or UTF-16 little-endian
// after the mark FF FE, a zero byte read as "0". Line 7 dates the seven columns, line 8 (the US
// dollar) picks the newest column that is not "NA", and line 8 and every line from 12 on give
// the rate of their code in that column. A date that is not a real calendar date and a column
// without a date take `now`; a rate that is not a positive finite number with a finite
// reciprocal is stored as 0.0; "CAD" is 1.0 whatever the file says.
RatesText ParseRatesText(std::string_view bytes, const platform::DateTime& now);

// A rate as the store keeps it: the value, or 0.0 (missing) unless it and 1.0 / it are positive
// and finite.
double UsableRate(double rate);

}  // namespace mx::currency
