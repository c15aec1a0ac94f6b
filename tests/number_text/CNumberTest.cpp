/*
 * Holds FormatFixed and ReadLeadingNumber to the C library's results in the "C" locale, with
 * snprintf, through CPrintf, as the reference for writing and strtod for reading. Random sweeps
 * with fixed seeds cover the breadth; tables of chosen values cover ties, overflow and malformed
 * text, including input such as 0x10 and inf, where the reader takes less than strtod would. The
 * fixture sets the locale first because the reference follows it. The last test switches to a
 * German locale to show that the two helpers do not.
 */
#include "platform/core/CNumber.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using mx::platform::FormatFixed;
using mx::platform::ReadLeadingNumber;

// The C library's own text in the "C" locale, the reference the helper must equal.
std::string CPrintf(double value, int precision) {
  // The largest double has 309 digits before the point, so 400 also holds the sign, the point and
  // the closing null. A negative precision means six digits to printf.
  std::vector<char> buffer(400 + static_cast<std::size_t>(precision < 0 ? 6 : precision));
  std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
  return buffer.data();
}

class CNumberTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr); }
};

TEST_F(CNumberTest, FixedTextEqualsTheCLibraryOnAMillionRandomDoubles) {
  // Random bit patterns cover every exponent, subnormals, both zeros, infinities and NaN.
  std::mt19937_64 random(20240611);
  constexpr int kPrecisions[] = {0, 1, 2, 4, 6, 8, 14, 17, 30};
  int mismatches = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const double value = std::bit_cast<double>(random());
    const int precision = kPrecisions[i % std::size(kPrecisions)];
    const std::string expected = CPrintf(value, precision);
    const std::string actual = FormatFixed(value, precision);
    // The count goes up only on a real mismatch; the first five are printed, while the total is
    // checked after the loop.
    if (actual != expected && ++mismatches <= 5) {
      ADD_FAILURE() << std::hexfloat << value << " at precision " << precision << ": " << actual
                    << " instead of " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(CNumberTest, FixedTextOfOrdinarySizedValuesEqualsTheCLibrary) {
  // Values a user meets, from 2^-140 to 2^70 with every mantissa, at every precision up to 20:
  // where the digits near the cut matter most.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> exponent(1023 - 140, 1023 + 70);
  for (int i = 0; i < 300'000; ++i) {
    // The mask keeps the sign and the 52 mantissa bits and clears the exponent, which is then
    // drawn from 883 to 1093; 1023 would give magnitudes from 1 up to 2.
    const std::uint64_t bits = (random() & 0x800F'FFFF'FFFF'FFFFull) | exponent(random) << 52;
    const double value = std::bit_cast<double>(bits);
    const int precision = i % 21;
    ASSERT_EQ(FormatFixed(value, precision), CPrintf(value, precision)) << std::hexfloat << value;
  }
}

TEST_F(CNumberTest, ExactTiesAtTheCutGoToTheEvenDigit) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  // 0.125 lies midway between 0.12 and 0.13 and goes to the even 2, 0.375 likewise to 0.38. 1e23
  // is no tie: the nearest double is a little smaller and prints in full.
  const Case cases[] = {
      {0.125, 2, "0.12"},  {0.375, 2, "0.38"}, {2.5, 0, "2"},  {3.5, 0, "4"},   {-2.5, 0, "-2"},
      {0.5, 0, "0"},       {1.5, 0, "2"},      {1e23, 0, "99999999999999991611392"},
      {1.0 / 1024, 9, "0.000976562"},          {-0.0, 2, "-0.00"}, {0.0, 0, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.precision), c.text) << c.value << " at " << c.precision;
    EXPECT_EQ(FormatFixed(c.value, c.precision), CPrintf(c.value, c.precision));
  }
}

TEST_F(CNumberTest, EveryBinaryFractionCutAtItsLastDigitEqualsTheCLibrary) {
  // k / 2^m has exactly m digits after the point, the last a 5: cutting one digit earlier is a tie.
  std::mt19937_64 random(11);
  for (int m = 1; m <= 60; ++m) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t k = (random() >> 11) | 1;  // odd, below 2^53: exact
      // ldexp changes only the exponent, so the value is exact. With k = 5 and m = 3, 0.625 cut to
      // two digits is a tie and gives 0.62.
      const double value = std::ldexp(static_cast<double>(k), -m);
      ASSERT_EQ(FormatFixed(value, m - 1), CPrintf(value, m - 1)) << std::hexfloat << value;
      ASSERT_EQ(FormatFixed(-value, m - 1), CPrintf(-value, m - 1)) << std::hexfloat << value;
    }
  }
}

TEST_F(CNumberTest, PrecisionFollowsTheCRules) {
  EXPECT_EQ(FormatFixed(3.25, -1), "3.250000");
  EXPECT_EQ(FormatFixed(2, 14), "2.00000000000000");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 4), "inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 4), "-inf");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 4), CPrintf(NAN, 4));
  const double tiny = std::numeric_limits<double>::denorm_min();
  // The smallest subnormal, 2^-1074, has 1074 digits after the point, so 1100 prints them all and
  // 26 zeros.
  EXPECT_EQ(FormatFixed(tiny, 1100), CPrintf(tiny, 1100));
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 3),
            CPrintf(std::numeric_limits<double>::max(), 3));
}

TEST_F(CNumberTest, ReadsWhatTheCLibraryReadsOnPrintedRandomDoubles) {
  std::mt19937_64 random(3);
  const char* formats[] = {"%.17g", "%.14f", "%.3e", "%.0f"};
  for (int i = 0; i < 200'000; ++i) {
    double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    char text[400];
    std::snprintf(text, sizeof text, formats[i % 4], value);
    char* end = nullptr;
    const double expected = std::strtod(text, &end);
    const auto read = ReadLeadingNumber(text);
    // Compared with strtod on the text, not with value, since formats such as %.3e lose digits.
    // Comparing bits tells -0 from 0, which matters when a tiny negative value is printed under
    // %.14f.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(expected)) << text;
    ASSERT_EQ(read.length, static_cast<std::size_t>(end - text)) << text;
  }
}

TEST_F(CNumberTest, ReadsTheLeadingDecimalNumberOnly) {
  struct Case {
    const char* text;
    double value;
    std::size_t length;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // The length counts leading blanks and the sign, and 0 means no number was found. An exponent
  // without digits is left unread, so 1e+ has length 1. Overflow gives infinity at full length.
  // The literal \xa0 is split from 1, which would otherwise join the hex escape.
  const Case cases[] = {
      {"12abc", 12, 2},         {"1,5", 1, 1},           {"-", 0, 0},
      {".", 0, 0},              {"", 0, 0},              {"  +3", 3, 4},
      {"1e5x", 100000, 3},      {"0x10", 0, 1},          {"inf", 0, 0},
      {"nan", 0, 0},            {"-.5", -0.5, 3},        {"5.", 5, 2},
      {" \t\n\v\f\r7", 7, 7},   {"1e", 1, 1},            {"1e+", 1, 1},
      {"2E-2", 0.02, 4},        {"+-1", 0, 0},           {"\xa0" "1", 0, 0},
      {"1e400", inf, 5},        {"-1e400", -inf, 6},     {"1e-400", 0, 6},
      {"0.000e999999999999999999", 0, 24},               {"4.9e-324", 4.9e-324, 8},
      {"123456789012345678901234567890", 123456789012345678901234567890.0, 30},
  };
  for (const Case& c : cases) {
    const auto read = ReadLeadingNumber(c.text);
    EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(read.length, c.length) << '"' << c.text << '"';
  }
  // -0 == 0 holds, so the comparison above cannot see the sign.
  EXPECT_TRUE(std::signbit(ReadLeadingNumber("-1e-400").value));
  EXPECT_TRUE(std::signbit(ReadLeadingNumber("-0").value));
}

TEST(CNumberLocaleTest, WritesAndReadsThePointUnderAGermanProcessLocale) {
  // The locale is built from its source into this test's own folder, so none need be installed.
  const std::filesystem::path folder = mx::test::TemporaryHome() / "locales";
  std::filesystem::create_directories(folder);
  const std::string build =
      "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "the de_DE locale source is not on this machine";
  // glibc looks for locales in LOCPATH, so it has to be set before setlocale.
  setenv("LOCPATH", folder.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  // Proves the locale is in force; otherwise the checks below would pass without testing anything.
  ASSERT_EQ(CPrintf(1.5, 2), "1,50");  // the C library now writes a decimal comma

  EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
  EXPECT_EQ(ReadLeadingNumber("1.25").value, 1.25);
  // The comma ends the number here, though strtod would read 1.25 in this locale.
  EXPECT_EQ(ReadLeadingNumber("1,25").value, 1);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
