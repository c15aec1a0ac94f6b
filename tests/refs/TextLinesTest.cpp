#include "shared/text/LeadingInteger.h"
#include "shared/text/TextLines.h"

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

// The lines of a text cut one character at a time, to hold the block-wise cutter against.
Lines PlainCut(std::u16string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

TEST(CutIntoLines, FindsEveryLineEndWhateverTheCharactersBesideIt) {
  // The search passes four characters at a time: characters just below and above CR and the
  // highest ones must neither hide a line end nor pass for one, at any place in a block.
  const std::u16string fillers = std::u16string(u"x\u000E\t\u8000\f\uFFFF\u000B") + u'\0';
  for (std::size_t length = 1; length <= 13; ++length) {
    for (std::size_t first = 0; first < fillers.size(); ++first) {
      std::u16string base;
      for (std::size_t i = 0; i < length; ++i) base += fillers[(first + i) % fillers.size()];
      for (std::size_t at = 0; at <= length; ++at) {
        for (std::u16string_view end : {u"\r", u"\n", u"\r\n"}) {
          std::u16string text = base;
          text.insert(at, end);
          ASSERT_EQ(CutIntoLines(text, LineRules{}), PlainCut(text)) << "length " << length << " end at " << at;
        }
      }
    }
  }
}

TEST(TrimTrailingSpace, TakesOffTheCWhiteSpaceAtTheEndOnly) {
  EXPECT_EQ(TrimTrailingSpace(u"  Canada \t\v\f "), u"  Canada");
  EXPECT_EQ(TrimTrailingSpace(u"Canada\u00A0"), u"Canada\u00A0");
  EXPECT_EQ(TrimTrailingSpace(u"   "), u"");
  // Blanks are taken off four at a time first: every count must come off, and no more.
  for (std::size_t blanks = 0; blanks <= 9; ++blanks) {
    const std::u16string padding(blanks, u' ');
    EXPECT_EQ(TrimTrailingSpace(u"Fiji" + padding), u"Fiji") << blanks;
    EXPECT_EQ(TrimTrailingSpace(u"Fiji\t" + padding), u"Fiji") << blanks;
    EXPECT_EQ(TrimTrailingSpace(u"a   b" + padding), u"a   b") << blanks;
    EXPECT_EQ(TrimTrailingSpace(padding), u"") << blanks;
  }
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
