/*
 * Writes a long date as text, either in fixed English from the record's fields or through the
 * installed locale service, with the English form as the fallback.
 */
#include "platform/core/LocaleInfo.h"

#include "platform/core/Services.h"

namespace mx::platform {

std::u16string EnglishLongDate(const DateTime& date) {
  static constexpr const char16_t* kWeekdays[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                  u"Thursday", u"Friday", u"Saturday"};
  static constexpr const char16_t* kMonths[] = {u"January", u"February", u"March",     u"April",
                                                u"May",     u"June",     u"July",      u"August",
                                                u"September", u"October", u"November", u"December"};
  auto number = [](int n) {
    std::u16string digits;
    for (const char c : std::to_string(n)) digits += static_cast<char16_t>(c);
    return digits;
  };
  std::u16string text;
  // The range checks guard the array index. A weekday or month out of range is left out with its
  // separator: month 13 gives "Monday, 14, 2014".
  if (date.weekday >= 0 && date.weekday <= 6) text += std::u16string(kWeekdays[date.weekday]) + u", ";
  if (date.month >= 1 && date.month <= 12) text += std::u16string(kMonths[date.month - 1]) + u" ";
  return text + number(date.day) + u", " + number(date.year);
}

std::u16string UserLongDate(const DateTime& date) {
  // Looked up on each call, so a service installed later is used from then on.
  LocaleInfo* locale = Core().locale;
  return locale ? locale->LongDate(date) : EnglishLongDate(date);
}

}  // namespace mx::platform
