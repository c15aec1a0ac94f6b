// Decimal/sexagesimal conversion and package comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/logic/PackagePrice.h"
#include "calc/logic/Sexagesimal.h"
#include "shared/numbers/NumberText.h"

namespace mx::calc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kFourPlaces = 2;  // DeciSize
constexpr int kUnlimited = 0;

TEST(SexagesimalTest, SplitsADecimalIntoDegreesMinutesAndSeconds) {
  struct Row {
    const char* name;
    double x;
    int deciSize;
    const char16_t* degrees;
    const char16_t* minutes;
    const char16_t* seconds;
  };
  const Row rows[] = {
      {"10.5", 10.5, kUnlimited, u"10", u"30", u"0."},
      {"45.7625 unlimited", 45.7625, kUnlimited, u"45", u"45", u"45.00000000001023"},
      {"45.7625 at four places", 45.7625, kFourPlaces, u"45", u"45", u"45.0000"},
      {"-10.5 keeps the sign on zero seconds", -10.5, kUnlimited, u"-10", u"-30", u"-0."},
      {"30.2 carries the seconds", 30.2, kFourPlaces, u"30", u"12", u"0.0000"},
      {"1.2 carries the seconds", 1.2, kFourPlaces, u"1", u"12", u"0.0000"},
      {"-30.2 carries with its sign", -30.2, kFourPlaces, u"-30", u"-12", u"-0.0000"},
      {"30.2 unlimited does not read 60", 30.2, kUnlimited, u"30", u"11", u"59.99999999999744"},
      {"a carry into the degrees", 0.99999999, kFourPlaces, u"1", u"0", u"0.0000"},
      {"a negative carry into the degrees", -0.99999999, kFourPlaces, u"-1", u"0", u"-0.0000"},
      {"the largest degrees", 2147483647.5, kFourPlaces, u"2147483647", u"30", u"0.0000"},
  };
  for (const Row& row : rows) {
    const auto texts = DecimalToSexagesimal(row.x, row.deciSize);
    ASSERT_TRUE(texts) << row.name;
    EXPECT_EQ(texts->degrees, row.degrees) << row.name;
    EXPECT_EQ(texts->minutes, row.minutes) << row.name;
    EXPECT_EQ(texts->seconds, row.seconds) << row.name;
  }
  // Seconds that carry into degrees of 2^31 would show what the reverse refuses.
  for (double x : {kInfinity, -kInfinity, 2147483648.0, -2147483648.0, 2147483647.9999998, -2147483647.9999998}) {
    EXPECT_EQ(DecimalToSexagesimal(x, 1).refusal(), Refuse(SexagesimalField::Decimal)) << x;
  }
}

TEST(SexagesimalTest, AddsDegreesMinutesAndSecondsAsTyped) {
  struct Row {
    const char* name;
    SexagesimalInput input;
    const char16_t* decimal;
  };
  const Row rows[] = {
      {"45° 45' 45\"", {45, 45, 45}, u"45.762500"},
      {"59.999 seconds pass", {0, 0, 59.999}, u"0.016666"},
      {"negative degrees with positive minutes", {-10, 30, 0}, u"-9.500000"},
      {"negative minutes and seconds", {-10, -30, -59.999}, u"-10.516666"},
      {"30° 12' 0\"", {30, 12, 0}, u"30.200000"},
  };
  for (const Row& row : rows) {
    const auto decimal = SexagesimalToDecimal(row.input);
    ASSERT_TRUE(decimal) << row.name;
    EXPECT_EQ(*decimal, row.decimal) << row.name;
  }
  using enum SexagesimalField;
  constexpr auto kTooLarge = RefusalText::NumberTooLarge;
  EXPECT_EQ(SexagesimalToDecimal({0, 0, 60}).refusal(), Refuse(Seconds, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({0, 0, -60}).refusal(), Refuse(Seconds, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({0, 60, 60}).refusal(), Refuse(Seconds, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({0, 0, kInfinity}).refusal(), Refuse(Seconds, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({0, 60, 0}).refusal(), Refuse(Minutes, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({0, -75, 0}).refusal(), Refuse(Minutes, kTooLarge));
  EXPECT_EQ(SexagesimalToDecimal({kInfinity, 0, 0}).refusal(), Refuse(Degrees));
  EXPECT_EQ(SexagesimalToDecimal({-2147483648.0, 0, 0}).refusal(), Refuse(Degrees));
}

// The "%f" text of sign × hundredths ÷ 100, written from its digits.
std::u16string SixDecimals(int sign, int hundredths) {
  const std::string digits = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                             std::to_string(hundredths % 10) + "0000";
  return (sign < 0 ? u"-" : u"") + std::u16string(digits.begin(), digits.end());
}

// Every two-decimal angle from 0.01 to 359.99, and its negative, shown at four places and read
// back from the shown texts as the screen reads its fields, gives the angle again.
TEST(SexagesimalTest, EveryTwoDecimalAngleReadsBackFromItsOwnTexts) {
  for (int hundredths = 1; hundredths <= 35999; ++hundredths) {
    for (int sign : {1, -1}) {
      const double x = sign * (hundredths / 100.0);
      const auto texts = DecimalToSexagesimal(x, kFourPlaces);
      ASSERT_TRUE(texts);
      const auto decimal = SexagesimalToDecimal(
          {ParseNumber(texts->degrees), ParseNumber(texts->minutes), ParseNumber(texts->seconds)});
      ASSERT_TRUE(decimal) << x;
      ASSERT_EQ(*decimal, SixDecimals(sign, hundredths)) << x;
      ASSERT_NE(texts->seconds.substr(0, 3), sign > 0 ? u"60." : u"-60") << x;
    }
  }
}

platform::LocaleNumberValues Locale(std::u16string decimal, std::u16string thousands) {
  platform::LocaleNumberValues values;
  values.decimalSeparator = std::move(decimal);
  values.thousandSeparator = std::move(thousands);
  return values;
}

const platform::LocaleNumberValues kEnglish = Locale(u".", u",");
const platform::LocaleNumberValues kGerman = Locale(u",", u".");

TEST(PackageTest, ShowsEachUnitPriceToFourPlaces) {
  struct Row {
    const char* name;
    PackageInput input;
    bool grouped;
    const platform::LocaleNumberValues* locale;
    const char16_t* first;
    const char16_t* second;
  };
  const Row rows[] = {
      {"the two products", {{2.99, 3}, {4.49, 5}}, false, &kEnglish, u"0.9967", u"0.8980"},
      {"the nudge carries 0.00015 up", {{0.15, 1000}, {3, 8}}, false, &kEnglish, u"0.0002", u"0.3750"},
      {"grouped", {{12345, 1}, {1234567.5, 10}}, true, &kEnglish, u"12,345.0000", u"123,456.7500"},
      {"grouped in German", {{12345, 1}, {1, 3}}, true, &kGerman, u"12.345,0000", u"0,3333"},
      {"ungrouped in German stays C", {{12345, 1}, {1, 3}}, false, &kGerman, u"12345.0000", u"0.3333"},
      {"a zero quantity empties its price", {{2.99, 3}, {4.49, 0}}, false, &kEnglish, u"0.9967", u""},
      {"a negative quantity too", {{2.99, -3}, {4.49, 5}}, false, &kEnglish, u"", u"0.8980"},
      {"a negative price as typed", {{-2.99, 3}, {0, 5}}, false, &kEnglish, u"-0.9967", u"0.0000"},
  };
  for (const Row& row : rows) {
    const auto prices = CalculatePackagePrices(row.input, row.grouped, *row.locale);
    ASSERT_TRUE(prices) << row.name;
    EXPECT_EQ(prices->first, row.first) << row.name;
    EXPECT_EQ(prices->second, row.second) << row.name;
  }
}

TEST(PackageTest, RefusesWhatIsNotFinite) {
  using enum PackageField;
  EXPECT_EQ(CalculatePackagePrices({{kInfinity, 1}, {1, 1}}, false, kEnglish).refusal(), Refuse(Price1));
  EXPECT_EQ(CalculatePackagePrices({{1, kInfinity}, {1, 1}}, false, kEnglish).refusal(), Refuse(Quantity1));
  EXPECT_EQ(CalculatePackagePrices({{1, 1}, {-kInfinity, 1}}, false, kEnglish).refusal(), Refuse(Price2));
  EXPECT_EQ(CalculatePackagePrices({{1, 1}, {1, kInfinity}}, false, kEnglish).refusal(), Refuse(Quantity2));
  EXPECT_EQ(CalculatePackagePrices({{1e308, 1e-10}, {1, 1}}, false, kEnglish).refusal(), Refuse(Quantity1));
}

}  // namespace
}  // namespace mx::calc
