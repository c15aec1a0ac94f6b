#include "RefsFixtures.h"
#include "refs/CareLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Entries = std::vector<PictureEntry>;
using Headings = std::vector<CareLabelHeading>;

TEST(CareLabelsOf, LabelsBeforeTheFirstHeadingBelongToGroupZero) {
  CareLabels labels = CareLabelsOf(
      u"100101Do not wash\r\n"
      u"  0  0Washing\r\n"
      u"102  0Machine wash, cold   \r\n"
      u"  1  0Bleaching\r\n"
      u"110111Any bleach\r\n");
  EXPECT_EQ(labels.headings, (Headings{{u"Washing", 0}, {u"Bleaching", 1}}));
  EXPECT_EQ(labels.groups[0], (Entries{{100, 101, u"Do not wash"}, {102, 0, u"Machine wash, cold"}}));
  EXPECT_EQ(labels.groups[1], (Entries{{110, 111, u"Any bleach"}}));
  EXPECT_EQ(labels.linesLeftOut, 0u);
}

TEST(CareLabelsOf, NumbersAreTheLeadingIntegersOfTheirThreeCharacters) {
  CareLabels labels = CareLabelsOf(u"120   Blank second picture\r\n13045 Forty-five\r\n1401x2Text\r\n150\r\n16");
  EXPECT_EQ(labels.groups[0], (Entries{{120, 0, u"Blank second picture"},
                                       {130, 45, u"Forty-five"},
                                       {140, 1, u"Text"},
                                       {150, 0, u""}}));
  EXPECT_TRUE(labels.headings.empty()) << "heading 16 names no group";
  EXPECT_EQ(labels.linesLeftOut, 1u);
}

TEST(CareLabelsOf, EveryLineIsTakenShortOnesToo) {
  CareLabels labels = CareLabelsOf(u"  2\r\n4\r\n120  0A\r\n");
  EXPECT_EQ(labels.headings, (Headings{{u"", 2}, {u"", 4}}));
  EXPECT_EQ(labels.groups[4], (Entries{{120, 0, u"A"}}));
}

TEST(CareLabelsOf, ALongLineIsCutAfterIts127thCharacter) {
  const std::u16string words(150, u'w');
  CareLabels labels = CareLabelsOf(u"100  0" + words + u"\r\n");
  ASSERT_EQ(labels.groups[0].size(), 1u);
  EXPECT_EQ(labels.groups[0][0].text, words.substr(0, 127 - 6));
}

TEST(CareLabelsOf, AHeadingOutsideTheFiveGroupsIsLeftOutWithItsLabels) {
  CareLabels labels = CareLabelsOf(
      u"  3  0Drying\r\n"
      u"120  0Tumble dry\r\n"
      u" 50  0Unknown\r\n"
      u"130  0Lost\r\n"
      u" -1  0Negative\r\n"
      u"131  0Lost too\r\n"
      u"  4  0Ironing\r\n"
      u"140  0Iron low\r\n");
  EXPECT_EQ(labels.headings, (Headings{{u"Drying", 3}, {u"Ironing", 4}}));
  EXPECT_EQ(labels.groups[3], (Entries{{120, 0, u"Tumble dry"}}));
  EXPECT_EQ(labels.groups[4], (Entries{{140, 0, u"Iron low"}}));
  EXPECT_EQ(labels.linesLeftOut, 4u);
}

TEST(ReadCareLabels, FailsWithoutTheFile) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(ReadCareLabels(folder / "wLabels.dat"), std::nullopt);
  auto labels = ReadCareLabels(test::WriteFile(folder, "wLabels.dat", test::Utf16Le(u"  0  0Washing\r\n")));
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->headings, (Headings{{u"Washing", 0}}));
}

}  // namespace
}  // namespace mx::refs
