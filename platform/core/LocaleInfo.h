#pragma once

#include "platform/core/Calendar.h"

#include <string>

namespace mx::platform {

// The user's locale values that the number formatting takes (the platform's LOCALE_* items).
struct LocaleNumberValues {
  std::u16string decimalSeparator = u".";   // LOCALE_SDECIMAL
  std::u16string thousandSeparator = u",";  // LOCALE_STHOUSAND
  std::u16string grouping = u"3;0";         // LOCALE_SGROUPING
  int leadingZero = 1;                      // LOCALE_ILZERO
  int negativeOrder = 1;                    // LOCALE_INEGNUMBER
  int fractionDigits = 2;                   // LOCALE_IDIGITS
};

class LocaleInfo {
 public:
  virtual ~LocaleInfo() = default;
  virtual LocaleNumberValues UserNumberValues() = 0;
  // The date in the user's long date form (the platform's long date format), at most 64
  // characters; the time of the record is not shown.
  virtual std::u16string LongDate(const DateTime& date) = 0;
};

// A long date as the English (United States) locale writes it: "Monday, April 14, 2014"; the
// weekday is the record's own.
std::u16string EnglishLongDate(const DateTime& date);

// The date in the user's long date form (Core().locale), the English one when no locale service
// is installed.
std::u16string UserLongDate(const DateTime& date);

}  // namespace mx::platform
