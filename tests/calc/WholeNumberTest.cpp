/*
 * Sets two readers of typed whole numbers side by side. ReadWholeNumber takes the leading number,
 * ignores what follows and holds the value at the 32-bit bounds; ReadDayCount wants the whole text
 * to be a number and gives nothing beyond those bounds.
 */
#include "calc/logic/WholeNumber.h"

#include <gtest/gtest.h>

namespace mx::calc {
namespace {

TEST(ReadWholeNumberTest, ReadsLikeTheCLibraryAndSaturatesAt32Bits) {
  struct Row {
    const char16_t* text;
    std::int32_t value;
  };
  const Row rows[] = {
      {u"15", 15},
      {u"  \t-5.9", -5},
      {u"+7 km", 7},
      {u"12abc", 12},
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u"- 5", 0},
      {u"0x1A", 0},
      {u"2147483647", 2147483647},
      {u"2147483648", 2147483647},
      {u"-2147483648", -2147483648},
      {u"-2147483649", -2147483648},
      {u"99999999999999999999999", 2147483647},
      {u"\u00a012", 0},  // a no-break space is no C white space
  };
  for (const Row& row : rows) {
    // The text is narrowed to a std::string just for the failure message.
    EXPECT_EQ(ReadWholeNumber(row.text), row.value) << std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text));
  }
}

TEST(ReadDayCountTest, GivesNothingForANumberBeyond32BitsAndZeroForNoNumber) {
  struct Row {
    const char16_t* text;
    std::optional<std::int32_t> count;
  };
  // Zero and nothing are different answers: "12a", which reads as 12 above, is 0 here, while
  // 2147483648 gives no value instead of the nearest bound.
  const Row rows[] = {
      {u"999", 999},
      {u" 12 ", 12},
      {u"-3", -3},
      {u"", 0},
      {u"   ", 0},
      {u"12a", 0},
      {u"a12", 0},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483648},
      {u"2147483648", std::nullopt},
      {u"-2147483649", std::nullopt},
      {u"10000000000", std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReadDayCount(row.text), row.count) << std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text));
  }
}

}  // namespace
}  // namespace mx::calc
