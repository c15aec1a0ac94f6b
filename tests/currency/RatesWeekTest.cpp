#include "CurrencyTestServices.h"
#include "currency/logic/RatesWeek.h"

#include <gtest/gtest.h>

#include <array>

namespace mx::currency {
namespace {

using platform::MidnightOf;

TEST(RatesAge, TheDateThenHowManyDaysOldAndAWarningAfterAWeek) {
  struct Case {
    platform::DateTime today;
    std::u16string_view text;
    bool stale;
  };
  const platform::DateTime rates = MidnightOf(2025, 12, 30);
  for (const Case& c : std::initializer_list<Case>{
           {{2026, 1, 6, 3, 9, 41, 0, 0}, u"30 Dec 2025, 4 days old", false},
           {{2025, 12, 2, 30, 23, 59, 0, 0}, u"30 Dec 2025, today", false},
           {MidnightOf(2025, 12, 31), u"30 Dec 2025, 1 day old", false},
           {MidnightOf(2026, 1, 6), u"30 Dec 2025, 7 days old", false},
           {MidnightOf(2026, 1, 7), u"30 Dec 2025, 8 days old", true},
           {MidnightOf(2025, 12, 29), u"30 Dec 2025", false},  // a clock behind the rates
       }) {
    const RatesAge age = AgeOfRates(rates, c.today);
    EXPECT_EQ(age.text, c.text);
    EXPECT_EQ(age.stale, c.stale) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(AgeOfRates(MidnightOf(2014, 4, 14), MidnightOf(2014, 5, 1)).text, u"14 Apr 2014, 17 days old");
}

class RatesWeekTest : public test::CurrencyTest {
 protected:
  void Load(const std::string& file) {
    test::WriteBytes(UserCopy(), file);
    ASSERT_EQ(store.Load(), RatesLoad::Loaded);
  }
  RatesStore store;
};

TEST_F(RatesWeekTest, EachCodesSevenDaysWithTheirLowestAndHighest) {
  Load(test::Replaced(test::RatesFileOf14April2014(), "0.140845,0.140622", "NA,0.140622"));
  const RatesWeek hongKong = WeekOf(store, u"HKD");
  EXPECT_EQ(hongKong.code, u"HKD");
  EXPECT_EQ(hongKong.rates, (std::array<double, 7>{0.141528, 0.141465, 0.0, 0.140622, 0.140742, 0.141371, 0.141487}));
  EXPECT_EQ(hongKong.days, 6);
  EXPECT_EQ(hongKong.lowest, 0.140622);
  EXPECT_EQ(hongKong.highest, 0.141528);

  const RatesWeek canada = WeekOf(store, u"CAD");
  EXPECT_EQ(canada.days, 7);
  EXPECT_EQ(canada.lowest, 1.0);
  EXPECT_EQ(canada.highest, 1.0);

  const RatesWeek unknown = WeekOf(store, u"BTN");
  EXPECT_EQ(unknown.days, 0);
  EXPECT_EQ(unknown.rates, (std::array<double, 7>{}));
}

}  // namespace
}  // namespace mx::currency
