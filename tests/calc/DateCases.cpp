// Prints random cases of the date calculators with their results, one a line, for
// check_dates.py to compare with Python's own calendar:
//   between Y M D Y M D days
//   move Y M D years months days subtract excludeWeekends Y M D weekday | refused field
#include <cstdio>
#include <random>

#include "calc/logic/Dates.h"

namespace {

using mx::calc::DateMove;
using mx::platform::CivilDate;
using mx::platform::CivilFromDays;
using mx::platform::DaysFromCivil;
using mx::platform::MidnightOf;

constexpr int kCases = 10000;
constexpr const char* kFieldNames[] = {"years", "months", "days"};

}  // namespace

int main() {
  std::mt19937_64 random(16010101);
  std::uniform_int_distribution<std::int64_t> days(DaysFromCivil(1601, 1, 1), DaysFromCivil(9999, 12, 31));
  auto randomDate = [&] {
    const CivilDate date = CivilFromDays(days(random));
    return MidnightOf(static_cast<int>(date.year), date.month, date.day);
  };
  // Mostly small counts, now and then one that may leave the range, and a few negative ones.
  auto count = [&](int small, int large) {
    const int kind = std::uniform_int_distribution<int>(0, 19)(random);
    if (kind == 0) return std::uniform_int_distribution<int>(-large, -1)(random);
    if (kind <= 3) return 0;
    if (kind <= 5) return std::uniform_int_distribution<int>(0, large)(random);
    return std::uniform_int_distribution<int>(0, small)(random);
  };

  for (int i = 0; i < kCases; ++i) {
    const auto from = randomDate();
    const auto to = randomDate();
    std::printf("between %d %d %d %d %d %d %lld\n", from.year, from.month, from.day, to.year, to.month, to.day,
                static_cast<long long>(mx::calc::DaysBetween(from, to)));

    DateMove move;
    move.from = randomDate();
    move.subtract = (random() & 1) != 0;
    move.excludeWeekends = (random() & 7) == 0;
    move.years = count(30, 9000);
    move.months = count(40, 120000);
    move.days = move.excludeWeekends ? count(400, 400) : count(1000, 3100000);
    std::printf("move %d %d %d %d %d %d %d %d ", move.from.year, move.from.month, move.from.day, *move.years,
                *move.months, *move.days, move.subtract, move.excludeWeekends);
    const auto moved = mx::calc::MoveDate(move);
    if (moved) {
      std::printf("%d %d %d %d\n", moved->year, moved->month, moved->day, moved->weekday);
    } else {
      std::printf("refused %s\n", kFieldNames[static_cast<int>(moved.refusal().field)]);
    }
  }
  return 0;
}
