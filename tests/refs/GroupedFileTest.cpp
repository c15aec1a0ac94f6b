#include "RefsFixtures.h"
#include "refs/GroupedEntries.h"
#include "refs/GroupedFile.h"
#include "refs/GroupedLines.h"
#include "refs/TabTokens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mx::refs {
namespace {

using test::Utf16Le;
using Lines = std::vector<std::u16string>;

std::optional<Lines> GroupedLines(std::string_view bytes) {
  Lines lines;
  if (!ReadGroupedBytes(bytes, [&](std::u16string_view line) { lines.emplace_back(line); })) return std::nullopt;
  return lines;
}

// The same bytes one byte past an even address: each line goes through the line buffer instead
// of being handed over where it lies.
std::optional<Lines> GroupedLinesAtAnOddAddress(std::string_view bytes) {
  std::string shifted = " " + std::string(bytes);
  return GroupedLines(std::string_view(shifted).substr(1));
}

struct GroupedCase {
  const char* name;
  std::string bytes;
  std::optional<Lines> lines;
  friend void PrintTo(const GroupedCase& c, std::ostream* os) { *os << c.name; }
};

class GroupedFileLines : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedFileLines, AreCutAtCr) {
  EXPECT_EQ(GroupedLines(GetParam().bytes), GetParam().lines);
  EXPECT_EQ(GroupedLinesAtAnOddAddress(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupedFileLines,
    testing::Values(
        GroupedCase{"EveryLineEndsWithCrLf", Utf16Le(u"Ottawa\tOntario\t613\r\nParis\tFrance\t1\r\n"),
                    Lines{u"Ottawa\tOntario\t613", u"Paris\tFrance\t1"}},
        GroupedCase{"TheMarkIsOptional", Utf16Le(u"Ottawa\tOntario\t613\r\n", false), Lines{u"Ottawa\tOntario\t613"}},
        GroupedCase{"TextAfterTheLastCrLfIsNotRead", Utf16Le(u"Ottawa\tOntario\t613\r\nHull\tQuebec\t819"),
                    Lines{u"Ottawa\tOntario\t613"}},
        GroupedCase{"AFileWithoutCrGivesNothing", Utf16Le(u"Ottawa\tOntario\t613\nHull\tQuebec\t819\n"), Lines{}},
        GroupedCase{"AnEmptyLineIsSkipped", Utf16Le(u"\r\nabc\r\n\r\ndef\r\n"), Lines{u"abc", u"def"}},
        GroupedCase{"TheCharacterAfterCrIsSkippedWhateverItIs", Utf16Le(u"abc\rXdef\r\r\rghi\r\n"),
                    Lines{u"abc", u"def", u"hi"}},
        GroupedCase{"ALfNotAfterACrStaysInTheLine", Utf16Le(u"abc\r\n\ndef\r\n"), Lines{u"abc", u"\ndef"}},
        GroupedCase{"ACrAtTheVeryEndEndsTheLastLine", Utf16Le(u"abc\r"), Lines{u"abc"}},
        GroupedCase{"AZeroCharacterEndsTheText", Utf16Le(std::u16string(u"abc\r\nde") + u'\0' + u"f\r\nghi\r\n"),
                    Lines{u"abc"}},
        GroupedCase{"AZeroCharacterAfterCrEndsTheText", Utf16Le(std::u16string(u"abc\r") + u'\0' + u"def\r\n"),
                    Lines{u"abc"}},
        GroupedCase{"BytesAreNeverAnsi", std::string("a\0b\0\xE9\0\r\0\n\0", 10), Lines{u"ab\u00E9"}},
        GroupedCase{"AnOddLastByteIsNoCharacter", Utf16Le(u"abc\r\n") + "d", Lines{u"abc"}},
        GroupedCase{"MarkThenZeroCharacterFails", std::string("\xFF\xFE\0\0a\0\r\0\n\0", 10), std::nullopt},
        GroupedCase{"NothingGivesNothing", std::string(), Lines{}}),
    [](const testing::TestParamInfo<GroupedCase>& info) { return info.param.name; });

TEST(GroupedFile, LinesLongerThanTheFirstBufferArriveWhole) {
  for (std::size_t length : {kGroupedLineBuffer - 1, kGroupedLineBuffer, kGroupedLineBuffer + 1, std::size_t{5000}}) {
    std::u16string line(length, u'x');
    line.back() = u'!';
    const std::string bytes = Utf16Le(u"ab\r\n" + line + u"\r\ncd\r\n");
    EXPECT_EQ(GroupedLines(bytes), (Lines{u"ab", line, u"cd"})) << length;
    EXPECT_EQ(GroupedLinesAtAnOddAddress(bytes), (Lines{u"ab", line, u"cd"})) << length;
  }
}

TEST(GroupedFile, ReadsAFileAndFailsWithoutOne) {
  auto folder = test::FreshFolder();
  Lines lines;
  auto keep = [&](std::u16string_view line) { lines.emplace_back(line); };
  EXPECT_FALSE(ReadGroupedFile(folder / "CityArea.dat", keep));
  EXPECT_FALSE(ReadGroupedFile(test::WriteFile(folder, "empty.dat", ""), keep));
  EXPECT_TRUE(ReadGroupedFile(test::WriteFile(folder, "CityArea.dat", Utf16Le(u"Ottawa\tOntario\t613\r\n")), keep));
  EXPECT_EQ(lines, (Lines{u"Ottawa\tOntario\t613"}));
}

std::vector<std::u16string> Tokens(std::u16string_view line) {
  std::vector<std::u16string> fields;
  TabTokens tokens(line);
  while (auto field = tokens.Next()) fields.emplace_back(*field);
  return fields;
}

TEST(TabTokens, ARunOfTabsIsOneSeparatorAndLeadingTabsAreSkipped) {
  using Fields = std::vector<std::u16string>;
  EXPECT_EQ(Tokens(u"a\tb\tc"), (Fields{u"a", u"b", u"c"}));
  EXPECT_EQ(Tokens(u"\t\ta\t\t\tb\t"), (Fields{u"a", u"b"}));
  EXPECT_EQ(Tokens(u"a b\t c "), (Fields{u"a b", u" c "}));
  EXPECT_EQ(Tokens(u"\t\t"), Fields{});
  EXPECT_EQ(Tokens(u""), Fields{});
}

TEST(CityAreaLine, KeepsGroupAndEntryAsTheScreenStoresThem) {
  EXPECT_EQ(CityAreaLineOf(u"Ottawa\tOntario\t613"), (CityAreaLine{u"Ontario", CityAreaEntry{u"Ottawa", 613}}));
  EXPECT_EQ(CityAreaLineOf(u"Ottawa\t\tOntario\t\t0613 main"), (CityAreaLine{u"Ontario", CityAreaEntry{u"Ottawa", 613}}));
  EXPECT_EQ(CityAreaLineOf(u"Ottawa\tOntario"), (CityAreaLine{u"Ontario", std::nullopt}));
  EXPECT_EQ(CityAreaLineOf(u"Ottawa"), std::nullopt);
  EXPECT_EQ(CityAreaLineOf(u"\t\t"), std::nullopt);
  const std::u16string longName = u"Saint-Jean-Port-Joli-sur-le-Fleuve";
  EXPECT_EQ(CityAreaLineOf(longName + u"\tQuebec\t418")->entry->city, longName.substr(0, kCityNameLength));
}

TEST(EmergencyLine, KeepsCountryAndCutsTheFieldsToTheirLimits) {
  EXPECT_EQ(EmergencyLineOf(u"France\tParis\tPolice\t17"),
            (EmergencyLine{u"France", EmergencyEntry{u"Paris", u"Police", u"17"}}));
  EXPECT_EQ(EmergencyLineOf(u"France"), (EmergencyLine{u"France", std::nullopt}));
  EXPECT_EQ(EmergencyLineOf(u"France\tParis\tPolice"), (EmergencyLine{u"France", std::nullopt}));
  EXPECT_EQ(EmergencyLineOf(u"\t"), std::nullopt);
  const std::u16string longText(40, u'w');
  EXPECT_EQ(EmergencyLineOf(u"X\t" + longText + u"\t" + longText + u"\t0123456789"),
            (EmergencyLine{u"X", EmergencyEntry{longText.substr(0, 31), longText.substr(0, 31), u"0123456"}}));
}

}  // namespace
}  // namespace mx::refs
