#include "currency/logic/RatesWeek.h"

#include <algorithm>

namespace mx::currency {
namespace {

constexpr std::u16string_view kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                           u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

std::u16string Number(long value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

std::int64_t DayNumber(const platform::DateTime& date) { return platform::DaysFromCivil(date.year, date.month, date.day); }

}  // namespace

RatesAge AgeOfRates(const platform::DateTime& ratesDate, const platform::DateTime& today) {
  RatesAge age;
  age.text = Number(ratesDate.day) + u" " +
             std::u16string(ratesDate.month >= 1 && ratesDate.month <= 12 ? kMonths[ratesDate.month - 1] : u"?") + u" " +
             Number(ratesDate.year);
  const std::int64_t days = DayNumber(today) - DayNumber(ratesDate);
  if (days < 0) return age;
  if (days == 0) age.text += u", today";
  else if (days == 1) age.text += u", 1 day old";
  else age.text += u", " + Number(static_cast<long>(days)) + u" days old";
  age.stale = days > kFreshRateDays;
  return age;
}

RatesWeek WeekOf(const RatesStore& store, std::u16string_view code) {
  RatesWeek week;
  week.code = code;
  week.rates = store.Week(code);
  for (const double rate : week.rates) {
    if (!(rate > 0)) continue;
    week.lowest = week.days == 0 ? rate : std::min(week.lowest, rate);
    week.highest = week.days == 0 ? rate : std::max(week.highest, rate);
    ++week.days;
  }
  return week;
}

}  // namespace mx::currency
