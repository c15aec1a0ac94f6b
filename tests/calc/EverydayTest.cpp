// Windchill, humidex, body mass index and tip.
#include <gtest/gtest.h>

#include <limits>

#include "calc/logic/BodyMassIndex.h"
#include "calc/logic/Tip.h"
#include "calc/logic/WeatherIndex.h"

namespace mx::calc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr auto kCelsius = TemperatureUnit::Celsius;
constexpr auto kFahrenheit = TemperatureUnit::Fahrenheit;
constexpr auto kKmh = WindUnit::KilometresPerHour;
constexpr auto kMph = WindUnit::MilesPerHour;
constexpr auto kKnots = WindUnit::Knots;

// The index is worked out from the exact temperature even though the range check truncates it. 0
// °F is -17.78 °C and gives -22 °F; starting from -17 °C would give a warmer figure.
TEST(WindchillTest, ShowsTheIndexRoundedInTheInputsUnit) {
  struct Row {
    const char* name;
    WindchillInput input;
    const char16_t* text;
  };
  // The answer is in the unit of the input temperature, whatever the wind's unit. 42 °F is 5.56 °C
  // and -59 °F is -50.56 °C, and both pass because dropping the fraction leaves 5 and -50, the two
  // ends of the range. A small negative index that rounds to zero must also lose its sign.
  const Row rows[] = {
      {"-20 °C at 30 km/h", {-20, kCelsius, 30, kKmh}, u"-33"},
      {"0 °F at 20 mph uses the exact Celsius", {0, kFahrenheit, 20, kMph}, u"-22"},
      {"25 °F at 50 mph, the chart's 4", {25, kFahrenheit, 50, kMph}, u"4"},
      {"2 °C at 7 km/h is 0, never -0", {2, kCelsius, 7, kKmh}, u"0"},
      {"the warmest and calmest", {5, kCelsius, 5, kKmh}, u"4"},
      {"the coldest and windiest", {-50, kCelsius, 100, kKmh}, u"-83"},
      {"42 °F passes as 5 °C truncated", {42, kFahrenheit, 5, kKmh}, u"40"},
      {"-59 °F passes as -50 °C truncated", {-59, kFahrenheit, 62, kMph}, u"-119"},
      {"4 mph is above 5 km/h", {-58, kFahrenheit, 4, kMph}, u"-76"},
      {"53 knots are below 100 km/h", {42, kFahrenheit, 53, kKnots}, u"27"},
      {"3 knots are above 5 km/h", {0, kCelsius, 3, kKnots}, u"-2"},
  };
  for (const Row& row : rows) {
    const auto text = CalculateWindchill(row.input);
    ASSERT_TRUE(text) << row.name;
    EXPECT_EQ(*text, row.text) << row.name;
  }
}

TEST(WindchillTest, RefusesOutsideTheIndexsRange) {
  using enum WindchillField;
  struct Row {
    const char* name;
    WindchillInput input;
    WindchillField field;
  };
  // Wind limits compare the converted speed with its fraction: 54 knots are 100.008 km/h and are
  // refused, although truncation would leave a permitted 100. Likewise 3 mph are 4.83 km/h, below
  // 5. Temperature is checked before wind, so an input wrong in both names Temperature. The last
  // row is the smallest int, where subtracting 32 in int arithmetic would overflow.
  const Row rows[] = {
      {"6 °C", {6, kCelsius, 10, kKmh}, Temperature},
      {"-51 °C", {-51, kCelsius, 10, kKmh}, Temperature},
      {"43 °F", {43, kFahrenheit, 10, kKmh}, Temperature},
      {"-60 °F", {-60, kFahrenheit, 10, kKmh}, Temperature},
      {"4 km/h", {0, kCelsius, 4, kKmh}, WindSpeed},
      {"no wind", {0, kCelsius, 0, kKmh}, WindSpeed},
      {"101 km/h", {0, kCelsius, 101, kKmh}, WindSpeed},
      {"63 mph", {0, kCelsius, 63, kMph}, WindSpeed},
      {"3 mph", {0, kCelsius, 3, kMph}, WindSpeed},
      {"54 knots", {0, kCelsius, 54, kKnots}, WindSpeed},
      {"2 knots", {0, kCelsius, 2, kKnots}, WindSpeed},
      {"the temperature first", {99, kCelsius, 0, kKmh}, Temperature},
      {"the coldest whole number", {-2147483647 - 1, kFahrenheit, 10, kKmh}, Temperature},
  };
  for (const Row& row : rows) {
    const auto text = CalculateWindchill(row.input);
    // Checked before refusal() is read, since an accepted input carries none.
    ASSERT_TRUE(text.Refused()) << row.name;
    EXPECT_EQ(text.refusal(), Refuse(row.field)) << row.name;
  }
}

// Dry air would bring the index below the thermometer reading, so the result is held at the input
// temperature, in the input's own unit: 30 °C stays 30 and 86 °F stays 86 at 1 % humidity.
TEST(HumidexTest, RoundsToNearestAndNeverFallsBelowTheAirTemperature) {
  struct Row {
    const char* name;
    HumidexInput input;
    const char16_t* text;
  };
  // Both ends of the temperature range pass, 0 and 60 °C or 32 and 140 °F, as do humidities of 1
  // and 100 %.
  const Row rows[] = {
      {"30 °C at 70 %", {30, kCelsius, 70}, u"41"},
      {"30 °C at 1 % is held at 30", {30, kCelsius, 1}, u"30"},
      {"86 °F at 70 %", {86, kFahrenheit, 70}, u"106"},
      {"86 °F at 1 % is held at 86", {86, kFahrenheit, 1}, u"86"},
      {"30 °C at 40 % rounds up from 33.9", {30, kCelsius, 40}, u"34"},
      {"35 °C at 50 % rounds down from 45.3", {35, kCelsius, 50}, u"45"},
      {"0 °C passes", {0, kCelsius, 100}, u"0"},
      {"60 °C at 100 %", {60, kCelsius, 100}, u"175"},
      {"32 °F", {32, kFahrenheit, 100}, u"32"},
      {"140 °F", {140, kFahrenheit, 1}, u"140"},
  };
  for (const Row& row : rows) {
    const auto text = CalculateHumidex(row.input);
    ASSERT_TRUE(text) << row.name;
    EXPECT_EQ(*text, row.text) << row.name;
  }
}

TEST(HumidexTest, RefusesOutsideTheIndexsRange) {
  using enum HumidexField;
  struct Row {
    HumidexInput input;
    HumidexField field;
  };
  // Unlike windchill, the temperature is not truncated for the check: 31 °F is -0.56 °C and 141 °F
  // is 60.56 °C, and both are refused although truncation would bring them to 0 and 60.
  const Row rows[] = {
      {{61, kCelsius, 50}, Temperature},   {{-1, kCelsius, 50}, Temperature}, {{31, kFahrenheit, 50}, Temperature},
      {{141, kFahrenheit, 50}, Temperature}, {{30, kCelsius, 0}, Humidity},    {{30, kCelsius, 101}, Humidity},
      {{30, kCelsius, -5}, Humidity},
  };
  for (const Row& row : rows) {
    const auto text = CalculateHumidex(row.input);
    ASSERT_TRUE(text.Refused()) << row.input.temperature << " " << row.input.humidity;
    EXPECT_EQ(text.refusal(), Refuse(row.field));
  }
}

// The class comes from the index after rounding to one decimal, so the text and the class shown
// together cannot disagree: 24.96 shows 25.0 and counts as Overweight, while 24.94 shows 24.9 and
// stays Normal.
TEST(BmiTest, ClassifiesTheIndexAsShown) {
  using enum BmiClass;
  constexpr auto kImperial = BodyUnits::Imperial;
  struct Row {
    const char* name;
    // Weight comes first, then height; rows without a unit are in kilograms and metres. A height
    // of 1 makes the index equal to the weight, which lets a row aim at one boundary.
    BmiInput input;
    const char16_t* index;
    BmiClass who;
    BmiClass asian;
  };
  // Each limit belongs to the class above it, as 16, 17, 18.5, 25, 30, 35 and 40 show in the who
  // column. The asian column turns at 23, 25 and 30 instead and is still ObeseClassTwo at 40. For
  // pounds and inches the factor is 703, so 17575 lb at 703 in is 17575 * 703 / (703 * 703) = 25.
  const Row rows[] = {
      {"70 kg at 1.75 m", {70, 1.75}, u"22.9", Normal, Normal},
      {"72 kg at 1.75 m", {72, 1.75}, u"23.5", Normal, Overweight},
      {"154 lb at 69 in", {154, 69, kImperial}, u"22.7", Normal, Normal},
      {"exactly 25", {25, 1}, u"25.0", Overweight, ObeseClassOne},
      {"25 in pounds and inches", {17575, 703, kImperial}, u"25.0", Overweight, ObeseClassOne},
      {"24.96 shows 25.0", {24.96, 1}, u"25.0", Overweight, ObeseClassOne},
      {"24.94 shows 24.9", {24.94, 1}, u"24.9", Normal, Overweight},
      {"exactly 18.5", {18.5, 1}, u"18.5", Normal, Normal},
      {"18.46 shows 18.5", {18.46, 1}, u"18.5", Normal, Normal},
      {"18.44 shows 18.4", {18.44, 1}, u"18.4", MildThinness, MildThinness},
      {"exactly 40", {40, 1}, u"40.0", ObeseClassThree, ObeseClassTwo},
      {"22.96 shows 23.0", {22.96, 1}, u"23.0", Normal, Overweight},
      {"16", {16, 1}, u"16.0", ModerateThinness, ModerateThinness},
      {"15.9", {15.9, 1}, u"15.9", SevereThinness, SevereThinness},
      {"17", {17, 1}, u"17.0", MildThinness, MildThinness},
      {"30", {30, 1}, u"30.0", ObeseClassOne, ObeseClassTwo},
      {"35", {35, 1}, u"35.0", ObeseClassTwo, ObeseClassTwo},
      {"a tiny index", {1e-300, 1}, u"0.0", SevereThinness, SevereThinness},
  };
  for (const Row& row : rows) {
    const auto result = CalculateBmi(row.input);
    ASSERT_TRUE(result) << row.name;
    EXPECT_EQ(result->index, row.index) << row.name;
    EXPECT_EQ(result->who, row.who) << row.name;
    EXPECT_EQ(result->asian, row.asian) << row.name;
  }
}

TEST(BmiTest, RefusesNoWeightNoHeightAndAnIndexThatIsNotFinite) {
  using enum BmiField;
  struct Row {
    const char* name;
    BmiInput input;
    BmiField field;
  };
  // The last two rows have finite inputs but no finite index. Squaring 1e-200 underflows to 0, and
  // the division by it is blamed on Height; 1e306 times 703 exceeds the largest double and is
  // blamed on Weight.
  const Row rows[] = {
      {"an empty weight", {0, 1.75}, Weight},
      {"a negative weight", {-70, 1.75}, Weight},
      {"an infinite weight", {kInfinity, 1.75}, Weight},
      {"an empty height", {70, 0}, Height},
      {"a negative height", {70, -1.75}, Height},
      {"an infinite height", {70, kInfinity}, Height},
      {"a tiny height", {70, 1e-200}, Height},
      {"a weight too large in pounds", {1e306, 1, BodyUnits::Imperial}, Weight},
  };
  for (const Row& row : rows) {
    const auto result = CalculateBmi(row.input);
    ASSERT_TRUE(result.Refused()) << row.name;
    EXPECT_EQ(result.refusal(), Refuse(row.field)) << row.name;
  }
}

// The three placeholders take the total, the tip and the share in that order, so a format with the
// lines rearranged would show amounts under the wrong labels.
constexpr std::u16string_view kTipFormat = u"Total to pay: %.02f\r\nTip amount: %.02f\r\nAmount per person: %.02f";

TEST(TipTest, ShowsTotalTipAndEachShare) {
  struct Row {
    const char* name;
    TipInput input;
    const char16_t* message;
  };
  // Inputs run: amount after tax, amount before tax, percentage, party, and whether the tip is
  // based on the amount before tax. The tip is always added to the amount after tax: 15 % of 90 is
  // 13.50, the total 100 + 13.50 = 113.50, and half of it 56.75. A party below 1 counts as 1,
  // which keeps the division for the share defined. Dividing 7 by 100 in whole numbers would lose
  // the tip altogether.
  const Row rows[] = {
      {"after tax", {100, 0, 15, 2, false}, u"Total to pay: 115.00\r\nTip amount: 15.00\r\nAmount per person: 57.50"},
      {"before tax", {100, 90, 15, 2, true}, u"Total to pay: 113.50\r\nTip amount: 13.50\r\nAmount per person: 56.75"},
      {"a percentage is a fraction of doubles", {100, 0, 7, 1, false},
       u"Total to pay: 107.00\r\nTip amount: 7.00\r\nAmount per person: 107.00"},
      {"a party of 0 counts as 1", {10, 0, 10, 0, false}, u"Total to pay: 11.00\r\nTip amount: 1.00\r\nAmount per person: 11.00"},
      {"a negative party counts as 1", {10, 0, 10, -3, false},
       u"Total to pay: 11.00\r\nTip amount: 1.00\r\nAmount per person: 11.00"},
      {"a negative tip as typed", {10, 0, -10, 1, false}, u"Total to pay: 9.00\r\nTip amount: -1.00\r\nAmount per person: 9.00"},
      {"nothing typed", {0, 0, 15, 1, false}, u"Total to pay: 0.00\r\nTip amount: 0.00\r\nAmount per person: 0.00"},
      {"the before-tax amount is unused after tax", {10, kInfinity, 10, 1, false},
       u"Total to pay: 11.00\r\nTip amount: 1.00\r\nAmount per person: 11.00"},
  };
  for (const Row& row : rows) {
    const auto amounts = CalculateTip(row.input);
    ASSERT_TRUE(amounts) << row.name;
    EXPECT_EQ(TipMessage(kTipFormat, *amounts), row.message) << row.name;
  }
}

TEST(TipTest, RefusesAnAmountThatIsNotFinite) {
  using enum TipField;
  EXPECT_EQ(CalculateTip({kInfinity, 0, 15, 1, false}).refusal(), Refuse(AmountAfterTax));
  // The amount after tax must be finite even when the tip is based on the other one, because the
  // total needs it.
  EXPECT_EQ(CalculateTip({-kInfinity, 90, 15, 1, true}).refusal(), Refuse(AmountAfterTax));
  EXPECT_EQ(CalculateTip({100, kInfinity, 15, 1, true}).refusal(), Refuse(AmountBeforeTax));
  // Both amounts are finite here, but 1e308 at two billion percent overflows. The refusal names
  // the amount that the tip was based on, so the two lines differ only by the flag.
  EXPECT_EQ(CalculateTip({1e308, 0, 2000000000, 1, false}).refusal(), Refuse(AmountAfterTax));
  EXPECT_EQ(CalculateTip({0, 1e308, 2000000000, 1, true}).refusal(), Refuse(AmountBeforeTax));
}

}  // namespace
}  // namespace mx::calc
