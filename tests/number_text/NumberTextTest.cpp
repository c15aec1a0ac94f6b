#include "shared/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/LocaleInfo.h"
#include "platform/core/Services.h"
#include "shared/settings/SettingsStore.h"

namespace {

using mx::platform::LocaleNumberValues;
using mx::FormatResult;
using mx::ParseNumber;

LocaleNumberValues Locale(std::u16string decimal, std::u16string thousand, int negativeOrder = 1,
                          int leadingZero = 1) {
  LocaleNumberValues values;
  values.decimalSeparator = std::move(decimal);
  values.thousandSeparator = std::move(thousand);
  values.negativeOrder = negativeOrder;
  values.leadingZero = leadingZero;
  return values;
}

const LocaleNumberValues kEnglish = Locale(u".", u",");
const LocaleNumberValues kGerman = Locale(u",", u".");
const LocaleNumberValues kFrench = Locale(u",", u"\u202F");
const LocaleNumberValues kSwiss = Locale(u".", u"\u2019");
const LocaleNumberValues kParenthesised = Locale(u".", u",", 0);
const LocaleNumberValues kNoLeadingZero = Locale(u".", u",", 1, 0);
const LocaleNumberValues kGermanNoLeadingZero = Locale(u",", u".", 1, 0);

struct Row {
  const char* name;
  double value;
  int deciSize;
  bool group;
  const LocaleNumberValues* locale;
  std::u16string text;
};

TEST(FormatResultTest, FollowsTheDecimalPlacesAndGroupingChoices) {
  const double inf = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      // The examples users know, in a locale with "," for thousands and "." for decimals.
      {"unlimited", 1234.5, 0, false, &kEnglish, u"1234.5"},
      {"unlimited grouped", 1234.5, 0, true, &kEnglish, u"1,234.5"},
      {"unlimited whole number keeps its point", 1234, 0, false, &kEnglish, u"1234."},
      {"unlimited grouped whole number shows eight zeros", 1234, 0, true, &kEnglish, u"1,234.00000000"},
      {"unlimited grouped negative", -1234.5, 0, true, &kEnglish, u"-1,234.50000000"},
      {"four digits", 1234.5, 2, false, &kEnglish, u"1234.5000"},
      {"four digits grouped", 1234.5, 2, true, &kEnglish, u"1,234.5000"},
      {"zeros before the point stay", 100, 0, false, &kEnglish, u"100."},
      {"zero", 0, 0, false, &kEnglish, u"0."},
      {"two digits round like C", 0.125, 1, false, &kEnglish, u"0.12"},
      {"eight digits", 2.0 / 3, 4, false, &kEnglish, u"0.66666667"},
      {"six digits grouped negative", -1234567.25, 3, true, &kEnglish, u"-1,234,567.250000"},
      {"fourteen digits at most", 0.1, 0, false, &kEnglish, u"0.1"},
      {"tiny values show as zero", 1e-20, 0, false, &kEnglish, u"0."},
      {"unlimited grouped small fraction", 0.25, 0, true, &kEnglish, u"0.25"},
      {"unlimited grouped keeps all fourteen digits", 1234567.12345678901, 0, true, &kEnglish,
       u"1,234,567.12345678894781"},
      {"fraction rounding never carries into the integer digits", 999.999999995, 0, true, &kEnglish,
       u"999.99999999500005"},
      {"a fraction beyond the fourteenth digit keeps the point", 5 + 0x1p-50, 0, true, &kEnglish, u"5."},
      {"negative order from the locale", -1234.5, 0, true, &kParenthesised,
       u"(1,234.50000000)"},
      {"no leading zero in the locale", 0.5, 0, true, &kNoLeadingZero, u".5"},
      {"no leading zero: a value below 5e-15 shows the point alone", 4.9e-15, 0, true, &kNoLeadingZero, u"."},
      {"no leading zero: the tiniest value too", 5e-324, 0, true, &kNoLeadingZero, u"."},
      {"no leading zero: the locale's own point", 1e-15, 0, true, &kGermanNoLeadingZero, u","},
      {"no leading zero: a fraction that rounds to one shows its one", 0.9999999999999999, 0, true,
       &kNoLeadingZero, u"1."},
      {"a value below 5e-15 grouped keeps its leading zero", 4.9e-15, 0, true, &kEnglish, u"0."},
      // A locale with "," for decimals: the C text without grouping, the locale's with it.
      {"German ungrouped stays C", 1234.5, 0, false, &kGerman, u"1234.5"},
      {"German unlimited grouped", 1234.5, 0, true, &kGerman, u"1.234,5"},
      {"German large unlimited grouped", 1234567.75, 0, true, &kGerman, u"1.234.567,75"},
      {"German fraction beyond the fourteenth digit", 5 + 0x1p-50, 0, true, &kGerman, u"5,"},
      {"German whole number", 1234, 0, true, &kGerman, u"1.234,00000000"},
      {"German negative", -1234.5, 0, true, &kGerman, u"-1.234,50000000"},
      {"German four digits", 1234.5, 2, true, &kGerman, u"1.234,5000"},
      // Space-like and apostrophe thousands separators.
      {"French unlimited grouped", 1234567.5, 0, true, &kFrench, u"1\u202F234\u202F567,5"},
      {"French two digits", -9876.545, 1, true, &kFrench, u"-9\u202F876,55"},
      {"Swiss unlimited grouped", 1234.5, 0, true, &kSwiss, u"1\u2019234.5"},
      // Results without a number.
      {"infinite", inf, 0, false, &kEnglish, u"Infinity"},
      {"negative infinite grouped", -inf, 2, true, &kGerman, u"-Infinity"},
      {"undefined", std::nan(""), 1, true, &kEnglish, u"Undefined"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatResult(row.value, row.deciSize, row.group, *row.locale), row.text) << row.name;
  }
}

// The grouped form writes its digits straight from the C text: these are where it could part
// from it, each in every decimal count or in every locale form. The texts are those shown before.
TEST(FormatResultTest, GroupedFormsOfSignsCarriesZerosAndTheLargestValues) {
  const LocaleNumberValues trailingMinus = Locale(u".", u",", 4, 0);
  LocaleNumberValues spaced = Locale(u".", u"\u202F", 2);
  spaced.grouping = u"3;2;0";  // the explicit form takes the leading size alone
  struct Case {
    double value;
    int deciSize;
    const LocaleNumberValues* locale;
    std::u16string text;
  };
  const Case cases[] = {
      {999.995, 0, &kEnglish, u"999.995"},
      {999.995, 1, &kEnglish, u"1,000.00"},
      {999.995, 2, &kEnglish, u"999.9950"},
      {999.995, 3, &kEnglish, u"999.995000"},
      {999.995, 4, &kEnglish, u"999.99500000"},
      {-999999.995, 0, &kEnglish, u"-999,999.99500000"},
      {-999999.995, 1, &kEnglish, u"-999,999.99"},
      {-999999.995, 2, &kEnglish, u"-999,999.9950"},
      {-999999.995, 3, &kEnglish, u"-999,999.995000"},
      {-999999.995, 4, &kEnglish, u"-999,999.99500000"},
      {0.0, 0, &kEnglish, u"0.00000000"},
      {-0.0, 0, &kEnglish, u"-0.00000000"},
      {9.999999999999999, 0, &kEnglish, u"10."},
      {-0.004, 0, &kEnglish, u"-0.00400000"},
      {0x1p52 - 0.5, 0, &kEnglish, u"4,503,599,627,370,495.5"},
      {0x1p52, 0, &kEnglish, u"4,503,599,627,370,496.00000000"},
      {0x1p64, 0, &kEnglish, u"18,446,744,073,709,551,616.00000000"},
      {-0.5, 0, &kGerman, u"-0,50000000"},
      {-0.5, 2, &kParenthesised, u"(0.5000)"},
      {-0.5, 1, &trailingMinus, u".50 -"},
      {-0.5, 3, &spaced, u"- 0.500000"},
      {999.995, 1, &trailingMinus, u"1,000.00"},
      {-999999.995, 0, &kGerman, u"-999.999,99500000"},
      {-999999.995, 2, &kParenthesised, u"(999,999.9950)"},
      {-999999.995, 1, &trailingMinus, u"999,999.99 -"},
      {-999999.995, 3, &spaced, u"- 999\u202F999.995000"},
      {0.004, 1, &trailingMinus, u".00"},
      {123456789.125, 0, &kGerman, u"123.456.789,125"},
      {123456789.125, 3, &spaced, u"123\u202F456\u202F789.125000"},
      {-5e-324, 1, &trailingMinus, u".00 -"},
      {DBL_MIN, 0, &kGerman, u"0,"},
      {-1e21, 3, &spaced, u"- 1\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000.000000"},
      // More characters than the formatting keeps on its stack.
      {-DBL_MAX, 2, &kParenthesised,
       u"(179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,157,260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,464,182,768,467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,868,508,455,133,942,304,583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,180,919,299,881,250,404,026,184,124,858,368.0000)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatResult(c.value, c.deciSize, true, *c.locale), c.text) << c.value << " at " << c.deciSize;
  }
}

TEST(FormatResultTest, VeryLargeValuesAreGroupedInFull) {
  // 301 integer digits: one, then a hundred groups of three.
  const std::u16string text = FormatResult(1e300, 0, true, kEnglish);
  std::u16string digits;
  int separators = 0;
  for (char16_t c : text) {
    if (c == u',') {
      ++separators;
    } else {
      digits += c;
    }
  }
  EXPECT_EQ(separators, 100);
  EXPECT_EQ(digits, FormatResult(1e300, 4, false, kEnglish));
  EXPECT_EQ(text.find(u','), 1u);
}

// The settings at their defaults; the locale service is put back afterwards.
class FormatResultSettingsTest : public testing::Test {
 protected:
  void SetUp() override { mx::Settings() = mx::SettingsStore(); }
  void TearDown() override { mx::platform::Core().locale = locale_; }

 private:
  mx::platform::LocaleInfo* locale_ = mx::platform::Core().locale;
};

class FixedLocale final : public mx::platform::LocaleInfo {
 public:
  explicit FixedLocale(LocaleNumberValues values) : values_(std::move(values)) {}
  LocaleNumberValues UserNumberValues() override { return values_; }
  std::u16string LongDate(const mx::platform::DateTime& date) override { return mx::platform::EnglishLongDate(date); }

 private:
  LocaleNumberValues values_;
};

TEST_F(FormatResultSettingsTest, FollowsTheDisplayOptionsGivenAndTheUsersLocale) {
  FixedLocale german(kGerman);
  mx::platform::Core().locale = &german;
  EXPECT_EQ(FormatResult(1234.5, {.deciSize = 2, .groupDigits = false}), u"1234.5000");
  EXPECT_EQ(FormatResult(1234.5, {.deciSize = 2, .groupDigits = true}), u"1.234,5000");
  EXPECT_EQ(FormatResult(1234.5, {.deciSize = 0, .groupDigits = true}), u"1.234,5");
  mx::Settings().GroupDigits = true;
  EXPECT_EQ(FormatResult(1234.5, {.deciSize = 2, .groupDigits = false}), u"1234.5000") << "the settings are not read";
}

TEST(ParseNumberTest, ReadsTheLeadingDecimalNumber) {
  struct Case {
    const char16_t* text;
    double value;
  };
  const Case cases[] = {
      {u"12abc", 12},     {u"1,5", 1},        {u"-", 0},          {u".", 0},
      {u"", 0},           {u"  +3", 3},       {u"1e5x", 100000},  {u"0x10", 0},
      {u"inf", 0},        {u"12.5", 12.5},    {u"-0.25", -0.25},  {u"\u2212" u"5", 0},
      {u"\u00A0" u"7", 0},  // a no-break space is not white space in C
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.value);
  }
}

TEST(ParseNumberTest, ReadsAtMostSixtyThreeCharacters) {
  const std::u16string digits(63, u'1');
  EXPECT_EQ(ParseNumber(digits + u"999"), ParseNumber(digits));
  EXPECT_EQ(ParseNumber(std::u16string(62, u'0') + u"75"), 7);
}

}  // namespace
