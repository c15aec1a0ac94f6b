#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using mx::platform::ExplicitNumberFormat;
using mx::platform::FormatNumber;
using mx::platform::LocaleNumberValues;
using mx::platform::NumberFormatSpec;
using mx::platform::NumberTextForm;
using mx::platform::PlainNumberText;

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

NumberFormatSpec Spec(int fractionDigits, int groupSize = 3, bool leadingZero = true, int negativeOrder = 1) {
  NumberFormatSpec spec;
  spec.fractionDigits = fractionDigits;
  spec.groupSize = groupSize;
  spec.leadingZero = leadingZero;
  spec.negativeOrder = negativeOrder;
  return spec;
}

struct Case {
  const char* name;
  const char16_t* number;
  NumberFormatSpec spec;
  std::optional<std::u16string> text;
};

TEST(NumberFormatTest, ExplicitFormat) {
  const Case cases[] = {
      {"groups of three", u"1234567", Spec(2), u"1,234,567.00"},
      {"short number has no separator", u"123", Spec(0), u"123"},
      {"group size 0 means no grouping", u"1234567.5", Spec(1, 0), u"1234567.5"},
      {"groups of two", u"1234567", Spec(0, 2), u"1,23,45,67"},
      {"three then twos", u"123456789", Spec(0, 32), u"12,34,56,789"},
      {"pads the fraction with zeros", u"2.", Spec(8), u"2.00000000"},
      {"integer without point", u"1234", Spec(8), u"1,234.00000000"},
      {"rounds half away from zero", u"2.345", Spec(2), u"2.35"},
      {"rounds the negative magnitude", u"-2.345", Spec(2), u"-2.35"},
      {"below half goes down", u"2.3449999", Spec(2), u"2.34"},
      {"only the first dropped digit counts", u"0.1249999", Spec(2), u"0.12"},
      {"carry into the integer part", u"9.995", Spec(2), u"10.00"},
      {"carry makes a new group", u"999999.5", Spec(0), u"1,000,000"},
      {"carry from nothing", u".96", Spec(1), u"1.0"},
      {"no fraction digits: no separator", u"1234.4", Spec(0), u"1,234"},
      {"leading zeros dropped", u"000123.5", Spec(1), u"123.5"},
      {"leading zero kept", u".5", Spec(2), u"0.50"},
      {"leading zero off", u"0.5", Spec(2, 3, false), u".50"},
      {"zero without fraction stays 0", u"0", Spec(0, 3, false), u"0"},
      {"negative order 0", u"-1234.5", Spec(1, 3, true, 0), u"(1,234.5)"},
      {"negative order 1", u"-1234.5", Spec(1, 3, true, 1), u"-1,234.5"},
      {"negative order 2", u"-1234.5", Spec(1, 3, true, 2), u"- 1,234.5"},
      {"negative order 3", u"-1234.5", Spec(1, 3, true, 3), u"1,234.5-"},
      {"negative order 4", u"-1234.5", Spec(1, 3, true, 4), u"1,234.5 -"},
      {"negative zero keeps its sign", u"-0.001", Spec(2), u"-0.00"},
      {"negative order 5 is refused", u"-1", Spec(0, 3, true, 5), std::nullopt},
      {"group size 10 is refused", u"1", Spec(0, 10), std::nullopt},
      {"negative fraction digits are refused", u"1", Spec(-1), std::nullopt},
      {"empty text", u"", Spec(2), std::nullopt},
      {"lone minus", u"-", Spec(2), std::nullopt},
      {"lone point", u".", Spec(2), std::nullopt},
      {"plus sign", u"+1", Spec(2), std::nullopt},
      {"two points", u"1.2.3", Spec(2), std::nullopt},
      {"white space", u" 1", Spec(2), std::nullopt},
      {"minus inside", u"1-2", Spec(2), std::nullopt},
      {"exponent", u"1e5", Spec(2), std::nullopt},
      {"infinity", u"inf", Spec(2), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto text = FormatNumber(c.number, c.spec);
    EXPECT_EQ(text.has_value(), c.text.has_value()) << c.name;
    if (text && c.text) {
      EXPECT_EQ(Narrow(*text), Narrow(*c.text)) << c.name;
    }
  }
}

TEST(NumberFormatTest, SeparatorsOfSeveralCharacters) {
  NumberFormatSpec spec = Spec(2);
  spec.decimalSeparator = u"<.>";
  spec.thousandSeparator = u"\u202F";
  EXPECT_EQ(FormatNumber(u"-1234567.891", spec), u"-1\u202F234\u202F567<.>89");
  spec.thousandSeparator = u"";
  EXPECT_EQ(FormatNumber(u"1234567", spec), u"1234567<.>00");
}

TEST(NumberFormatTest, UserDefaultFormFollowsTheWholeGroupingPattern) {
  LocaleNumberValues user;
  user.fractionDigits = 3;
  struct Pattern {
    const char16_t* grouping;
    const char16_t* text;
  };
  const Pattern patterns[] = {
      {u"3;0", u"1,234,567,890.000"},   {u"3;2;0", u"1,23,45,67,890.000"}, {u"3", u"1234567,890.000"},
      {u"3;2", u"12345,67,890.000"},    {u"0;0", u"1234567890.000"},       {u"", u"1234567890.000"},
  };
  for (const Pattern& p : patterns) {
    user.grouping = p.grouping;
    EXPECT_EQ(FormatNumber(u"1234567890", user), p.text) << Narrow(p.grouping);
  }
  user.grouping = u"3;0";
  user.decimalSeparator = u",";
  user.thousandSeparator = u".";
  user.negativeOrder = 3;
  user.leadingZero = 0;
  EXPECT_EQ(FormatNumber(u"-0.25", user), u",250-");
}

TEST(NumberFormatTest, ExplicitFormatFromTheLocaleTakesTheLeadingGroupSize) {
  LocaleNumberValues india;
  india.grouping = u"3;2;0";
  india.negativeOrder = 2;
  india.leadingZero = 0;
  const NumberFormatSpec spec = ExplicitNumberFormat(india, 8);
  EXPECT_EQ(spec.groupSize, 3);
  EXPECT_EQ(spec.fractionDigits, 8);
  EXPECT_FALSE(spec.leadingZero);
  EXPECT_EQ(FormatNumber(u"-1234567.5", spec), u"- 1,234,567.50000000");
  india.grouping = u"0;0";
  EXPECT_EQ(FormatNumber(u"1234567", ExplicitNumberFormat(india, 0)), u"1234567");
}

// The user's form back to the plain text; nothing for a text that is no such number or that is
// plain already.
TEST(NumberFormatTest, PlainNumberTextReadsTheUsersForms) {
  LocaleNumberValues german;
  german.decimalSeparator = u",";
  german.thousandSeparator = u".";
  LocaleNumberValues french = german;
  french.thousandSeparator = u"\u202F";
  LocaleNumberValues india;
  india.grouping = u"3;2;0";
  struct Case {
    const LocaleNumberValues user;
    std::u16string_view text;
    std::optional<std::u16string> plain;
  } cases[] = {
      {{}, u"4,050.20", u"4050.20"},
      {{}, u"1,234,567", u"1234567"},
      {{}, u" (1,234.5) ", u"-1234.5"},
      {{}, u"1,234.5-", u"-1234.5"},
      {{}, u"- 12", u"-12"},
      {{}, u"\u22121.5", u"-1.5"},
      {{}, u"1,5", std::nullopt},      // a group of one digit is no thousands group
      {{}, u"12,34,567", std::nullopt},
      {{}, u"4050.20", std::nullopt},  // plain already
      {{}, u"2.", std::nullopt},
      {{}, u"abc", std::nullopt},
      {{}, u",", std::nullopt},
      {german, u"4,04855643044619", u"4.04855643044619"},
      {german, u"-1.234,5", u"-1234.5"},
      {german, u"1.234,", u"1234."},
      {german, u"4050.20", std::nullopt},
      {french, u"1 234 567,25", u"1234567.25"},
      {french, u"1\u202F234,5", u"1234.5"},
      {india, u"12,34,567.5", u"1234567.5"},
      {india, u"1,234,567", u"1234567"},  // the leading group size, as explicit formats group
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainNumberText(c.text, c.user, NumberTextForm::User), c.plain)
        << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(PlainNumberText(u"1.234", german, NumberTextForm::User), u"1234");
  EXPECT_EQ(PlainNumberText(u"1.234", german, NumberTextForm::Plain), std::nullopt);
}

// Every grouping pattern a locale gives, repeating or not, is read back as the user's form writes
// it: a pattern that does not repeat leaves all the digits before its last group in one.
TEST(NumberFormatTest, TheUsersFormReadsBackUnderEveryGroupingPattern) {
  LocaleNumberValues user;
  user.decimalSeparator = u",";
  user.thousandSeparator = u".";
  struct Pattern {
    const char16_t* grouping;
    const char16_t* number;
    const char16_t* text;
    const char16_t* plain;
  };
  const Pattern patterns[] = {
      {u"3;0", u"1234567.50", u"1.234.567,50", u"1234567.50"},
      {u"3", u"1234567.50", u"1234.567,50", u"1234567.50"},
      {u"3", u"1234.5", u"1.234,50", u"1234.50"},
      {u"3", u"-999", u"-999,00", u"-999.00"},
      {u"3;2;0", u"1234567890", u"1.23.45.67.890,00", u"1234567890.00"},
      {u"3;2", u"1234567890", u"12345.67.890,00", u"1234567890.00"},
      {u"0", u"1234567.5", u"1234567,50", u"1234567.50"},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(Narrow(p.grouping) + " " + Narrow(p.number));
    user.grouping = p.grouping;
    EXPECT_EQ(FormatNumber(std::u16string_view(p.number), user), p.text);
    EXPECT_EQ(PlainNumberText(p.text, user, NumberTextForm::User), p.plain);
  }
  user.grouping = u"3";
  EXPECT_EQ(PlainNumberText(u"1.234.567,50", user, NumberTextForm::User), u"1234567.50")
      << "the leading group size repeated, as explicit formats write it";
  EXPECT_EQ(PlainNumberText(u"12.34,50", user, NumberTextForm::User), std::nullopt);
  user.grouping = u"3;2";
  EXPECT_EQ(PlainNumberText(u"1.2345.67.890", user, NumberTextForm::User), std::nullopt)
      << "only the leftmost group takes what is left";
}

}  // namespace
