#include "refs/LeadingInteger.h"
#include "refs/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Lines = std::vector<std::u16string_view>;

TEST(CutIntoLines, RunsOfCrAndLfAreOneCut) {
  EXPECT_EQ(CutIntoLines(u"\r\nabc\r\n\r\n\ndef\rghi\n\n", LineRules{}), (Lines{u"abc", u"def", u"ghi"}));
  EXPECT_EQ(CutIntoLines(u"last line without end", LineRules{}), (Lines{u"last line without end"}));
  EXPECT_EQ(CutIntoLines(u"", LineRules{}), Lines{});
  EXPECT_EQ(CutIntoLines(u"\r\n\r\n", LineRules{}), Lines{});
}

TEST(CutIntoLines, AShortLineEndsTheReadingWhereTheFileAsksForIt) {
  const std::u16string text = u"abc\r\n\r\nxy\r\ndef\r\n";
  EXPECT_EQ(CutIntoLines(text, kListFileLines), (Lines{u"abc"}));
  EXPECT_EQ(CutIntoLines(u"abc\r\n \r\ndef", kHeaderLineFileLines), (Lines{u"abc"}));
  EXPECT_EQ(CutIntoLines(text, LineRules{}), (Lines{u"abc", u"xy", u"def"}));
}

TEST(CutIntoLines, ALongLineKeeps127CharactersAndA128CharacterLineStaysWhole) {
  struct Case {
    std::size_t length;
    std::size_t kept;
  };
  for (Case c : {Case{127, 127}, Case{128, 128}, Case{129, 127}, Case{200, 127}}) {
    std::u16string line;
    for (std::size_t i = 0; i < c.length; ++i) line.push_back(static_cast<char16_t>(u'a' + i % 26));
    const std::u16string text = line + u"\r\nnext\r\n";
    Lines lines = CutIntoLines(text, kListFileLines);
    ASSERT_EQ(lines.size(), 2u) << c.length;
    EXPECT_EQ(lines[0], std::u16string_view(line).substr(0, c.kept)) << c.length;
    EXPECT_EQ(lines[1], u"next");
    EXPECT_EQ(CutIntoLines(text, kHeaderLineFileLines)[0].size(), c.length) << "header-line files keep long lines";
  }
}

TEST(TrimTrailingSpace, TakesOffTheCWhiteSpaceAtTheEndOnly) {
  EXPECT_EQ(TrimTrailingSpace(u"  Canada \t\v\f "), u"  Canada");
  EXPECT_EQ(TrimTrailingSpace(u"Canada\u00A0"), u"Canada\u00A0");
  EXPECT_EQ(TrimTrailingSpace(u"   "), u"");
}

TEST(LeadingDecimalInteger, ReadsAsTheCLibraryDoes) {
  struct Case {
    std::u16string_view text;
    std::int32_t value;
  };
  for (Case c : {Case{u"1", 1}, Case{u"1-264", 1}, Case{u"  +44 20", 44}, Case{u"\t-7x", -7},
                 Case{u"007", 7}, Case{u"", 0}, Case{u"-", 0}, Case{u"abc", 0}, Case{u"+-1", 0},
                 Case{u"2147483647", 2147483647}, Case{u"2147483648", 2147483647},
                 Case{u"-2147483648", -2147483647 - 1}, Case{u"-99999999999999999999", -2147483647 - 1},
                 Case{u"\u0661\u0662", 0}}) {
    EXPECT_EQ(LeadingDecimalInteger(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace mx::refs
