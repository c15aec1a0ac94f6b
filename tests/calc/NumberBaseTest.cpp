/*
 * Checks how a typed number is read in one base, held as an unsigned 64-bit value and written in
 * four. ConvertNumberBase covers the whole path and is tested for its texts and its refusals;
 * ReadInBase, NumberBaseTextsOf and NumberBaseFieldLimit are tested as the parts for reading,
 * writing and field length. One test closes the loop by reading back what was written, under
 * several locales. Grouping makes that harder, since the reader must skip the separators that the
 * writer put in.
 */
#include "calc/logic/NumberBase.h"

#include <gtest/gtest.h>

#include <string>

namespace mx::calc {
namespace {

using enum NumberBase;

// Grouping lists the group sizes from the right, and a final 0 repeats the size before it.
platform::LocaleNumberValues Locale(std::u16string thousands, std::u16string grouping = u"3;0") {
  platform::LocaleNumberValues values;
  values.thousandSeparator = std::move(thousands);
  values.grouping = std::move(grouping);
  return values;
}

const platform::LocaleNumberValues kEnglish = Locale(u",");
const platform::LocaleNumberValues kGerman = Locale(u".");
// The narrow no-break space, a separator outside ASCII and different from the plain space that
// groups the other three bases.
const platform::LocaleNumberValues kFrench = Locale(u"\u202F");
const platform::LocaleNumberValues kIndian = Locale(u",", u"3;2;0");

// For failure messages only: each UTF-16 unit is cut to a char, so the French separator does not
// survive.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(NumberBaseTest, WritesAValueInTheFourBases) {
  struct Row {
    const char* name;
    NumberBase source;
    const char16_t* text;
    bool grouped;
    NumberBaseTexts texts;
  };
  // Reading stops at the first character that is no digit of the base, and no digits at all give 0
  // rather than a refusal. A minus wraps to 64 bits, so -1 has every bit set. Binary is filled up
  // to whole groups of four whether grouped or not: 256 needs nine digits and gets twelve. Grouped
  // hexadecimal and binary have a space every four digits, octal every three.
  const Row rows[] = {
      {"255", Decimal, u"255", false, {u"255", u"FF", u"377", u"11111111"}},
      {"255 grouped", Decimal, u"255", true, {u"255", u"FF", u"377", u"1111 1111"}},
      {"256 takes three binary groups", Decimal, u"256", false, {u"256", u"100", u"400", u"000100000000"}},
      {"5 in four binary digits", Decimal, u"5", false, {u"5", u"5", u"5", u"0101"}},
      {"1234567 grouped", Decimal, u"1234567", true, {u"1,234,567", u"12 D687", u"4 553 207", u"0001 0010 1101 0110 1000 0111"}},
      {"-1 is every bit", Decimal, u"-1", false,
       {u"18446744073709551615", u"FFFFFFFFFFFFFFFF", u"1777777777777777777777", std::u16string(64, u'1')}},
      {"lower-case hexadecimal", Hexadecimal, u"ff", false, {u"255", u"FF", u"377", u"11111111"}},
      {"hexadecimal stops at G", Hexadecimal, u"1G", false, {u"1", u"1", u"1", u"0001"}},
      {"hexadecimal with its prefix", Hexadecimal, u" 0x1f", false, {u"31", u"1F", u"37", u"00011111"}},
      {"a prefix alone is 0", Hexadecimal, u"0xG", false, {u"0", u"0", u"0", u"0000"}},
      {"octal stops at 8", Octal, u"178", false, {u"15", u"F", u"17", u"1111"}},
      {"binary stops at 2", Binary, u"1012", false, {u"5", u"5", u"5", u"0101"}},
      {"binary reads 9 as no digit", Binary, u"9", false, {u"0", u"0", u"0", u"0000"}},
      {"nothing typed", Decimal, u"", false, {u"0", u"0", u"0", u"0000"}},
      {"no digit", Octal, u"abc", false, {u"0", u"0", u"0", u"0000"}},
      {"2^63 reads as unsigned", Decimal, u"9223372036854775808", false,
       {u"9223372036854775808", u"8000000000000000", u"1000000000000000000000", u"1" + std::u16string(63, u'0')}},
      {"-2^63", Decimal, u"-9223372036854775808", false,
       {u"9223372036854775808", u"8000000000000000", u"1000000000000000000000", u"1" + std::u16string(63, u'0')}},
      {"a minus in hexadecimal", Hexadecimal, u"-1", false,
       {u"18446744073709551615", u"FFFFFFFFFFFFFFFF", u"1777777777777777777777", std::u16string(64, u'1')}},
      {"the locale's separators", Decimal, u"1234567", true, {u"1,234,567", u"12 D687", u"4 553 207", u"0001 0010 1101 0110 1000 0111"}},
  };
  for (const Row& row : rows) {
    const auto texts = ConvertNumberBase(row.source, row.text, row.grouped, kEnglish);
    ASSERT_TRUE(texts) << row.name;
    EXPECT_EQ(*texts, row.texts) << row.name << ": " << Narrow(texts->decimal) << " " << Narrow(texts->hexadecimal) << " "
                                 << Narrow(texts->octal) << " " << Narrow(texts->binary);
  }
  EXPECT_EQ(ConvertNumberBase(Decimal, u"1234567", true, kGerman)->decimal, u"1.234.567");
  // The locale supplies only the separator. Its own grouping would give 12,34,567, but decimal
  // groups are threes everywhere.
  EXPECT_EQ(ConvertNumberBase(Decimal, u"1234567", true, kIndian)->decimal, u"1,234,567");
}

TEST(NumberBaseTest, RefusesOnlyAValueBeyond64Bits) {
  // Each row is just past the range or well beyond it. Hexadecimal 1 with 16 zeros, octal 2 with
  // 21 zeros and binary 1 with 64 zeros are all 2^64. A negative number has a nearer limit, one
  // below -2^63.
  const struct {
    NumberBase base;
    std::u16string text;
  } rows[] = {
      {Decimal, u"18446744073709551616"},
      {Decimal, u"99999999999999999999"},
      {Decimal, u"-9223372036854775809"},
      {Hexadecimal, u"10000000000000000"},
      {Octal, u"7777777777777777777777"},
      {Octal, u"2000000000000000000000"},
      {Binary, u"1" + std::u16string(64, u'0')},
  };
  for (const auto& row : rows) {
    const auto texts = ConvertNumberBase(row.base, row.text, false, kEnglish);
    ASSERT_TRUE(texts.Refused()) << Narrow(row.text);
    EXPECT_EQ(texts.refusal(), Refuse(row.base, RefusalText::NumberTooLarge));
  }
  EXPECT_TRUE(ConvertNumberBase(Decimal, u"18446744073709551615", false, kEnglish));
  EXPECT_TRUE(ConvertNumberBase(Octal, u"1777777777777777777777", false, kEnglish));
  // Leading zeros do not count towards the 64 bits: these 72 digits still fit.
  EXPECT_TRUE(ConvertNumberBase(Binary, std::u16string(8, u'0') + std::u16string(64, u'1'), false, kEnglish));
}

TEST(NumberBaseTest, ReadsBackEveryFieldItWrote) {
  // The values on both sides of 2^63 catch a reader or writer that treats the number as signed.
  const std::uint64_t values[] = {0, 1, 255, 1234567, 9223372036854775807ull, 9223372036854775808ull, 18446744073709551615ull};
  for (const platform::LocaleNumberValues* locale : {&kEnglish, &kGerman, &kFrench, &kIndian}) {
    for (bool grouped : {false, true}) {
      for (std::uint64_t value : values) {
        const NumberBaseTexts texts = NumberBaseTextsOf(value, grouped, *locale);
        const std::pair<NumberBase, const std::u16string*> fields[] = {
            {Decimal, &texts.decimal}, {Hexadecimal, &texts.hexadecimal}, {Octal, &texts.octal}, {Binary, &texts.binary}};
        for (const auto& [base, text] : fields) {
          // A field limited to fewer characters than the writer produces could not hold its own
          // result.
          EXPECT_LE(text->size(), static_cast<std::size_t>(NumberBaseFieldLimit(base, grouped, *locale)))
              << Narrow(*text) << " does not fit its field";
          const auto again = ConvertNumberBase(base, *text, grouped, *locale);
          ASSERT_TRUE(again) << Narrow(*text);
          // Comparing all four texts, not just the one read, shows that the value itself came
          // back.
          EXPECT_EQ(*again, texts) << Narrow(*text) << (grouped ? " grouped" : "");
        }
      }
    }
  }
}

TEST(NumberBaseTest, AFieldTakesTheLongestNumberTypedOrWritten) {
  struct Row {
    NumberBase base;
    int typed;    // -9223372036854775808, or 2^64 - 1 in the base
    int grouped;  // 2^64 - 1 with the separators written
  };
  // The grouped length adds one separator between groups: 20 decimal digits need 6, 16 hexadecimal
  // digits 3, 22 octal digits 7 and 64 binary digits 15. Typed decimal needs 20 either way, for 19
  // digits with a minus or for 20 digits without.
  const Row rows[] = {{Decimal, 20, 26}, {Hexadecimal, 16, 19}, {Octal, 22, 29}, {Binary, 64, 79}};
  for (const Row& row : rows) {
    EXPECT_EQ(NumberBaseFieldLimit(row.base, false, kEnglish), row.typed);
    EXPECT_EQ(NumberBaseFieldLimit(row.base, true, kEnglish), row.grouped);
  }
}

TEST(NumberBaseTest, SkipsOnlySeparatorsBetweenDigits) {
  // A separator is skipped only if it stands alone with a digit on each side; otherwise the number
  // ends there, so 1,,2 reads as 1 and a leading comma as 0. The separator passed in matters for
  // decimal only, as the other bases skip a space even when a comma is given.
  EXPECT_EQ(ReadInBase(Decimal, u"1,234,567", u","), 1234567u);
  EXPECT_EQ(ReadInBase(Decimal, u"1,234,567", u"."), 1u);
  EXPECT_EQ(ReadInBase(Decimal, u"1 234", u","), 1u);
  EXPECT_EQ(ReadInBase(Decimal, u"12,", u","), 12u);
  EXPECT_EQ(ReadInBase(Decimal, u",12", u","), 0u);
  EXPECT_EQ(ReadInBase(Decimal, u"1,,2", u","), 1u);
  EXPECT_EQ(ReadInBase(Hexadecimal, u"12 D687", u","), 0x12D687u);
  EXPECT_EQ(ReadInBase(Binary, u"1111 1111", u","), 255u);
  EXPECT_EQ(ReadInBase(Binary, u"1111 2", u","), 15u);
  EXPECT_EQ(ReadInBase(Octal, u"4 553 207", u","), 1234567u);
}

}  // namespace
}  // namespace mx::calc
