#include "refs/CareLabels.h"
#include "refs/EmergencyNotice.h"
#include "refs/PictureRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx::refs {
namespace {

// Two labels before any heading (group 0), a heading 2 with one label, a heading 1 with one.
CareLabels Labels() {
  return CareLabelsOf(
      u"100101Machine wash\r\n"
      u"102  0Hand wash\r\n"
      u"  2  0Bleaching\r\n"
      u"110111Any bleach\r\n"
      u"  1  0Drying\r\n"
      u"120  0Tumble dry\r\n");
}

TEST(CareLabelRows, AllLabelsTakesEveryGroupInOrderAndAGroupItsOwn) {
  const CareLabels labels = Labels();
  EXPECT_EQ(CareLabelRows(labels, kAllLabels), (std::vector<std::int64_t>{0, 65536, 1, 2}));
  EXPECT_EQ(CareLabelRows(labels, 2), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(CareLabelRows(labels, 0), (std::vector<std::int64_t>{0, 65536}));
  EXPECT_TRUE(CareLabelRows(labels, 3).empty());
  const PictureEntry* second = CareLabelEntry(labels, 65536);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second, (PictureEntry{102, 0, u"Hand wash"}));
  EXPECT_EQ(*CareLabelEntry(labels, 2), (PictureEntry{110, 111, u"Any bleach"})) << "a line with two pictures";
}

TEST(CareLabelRows, AGroupOrIndexOutsideTheStoreGivesNothing) {
  const CareLabels labels = Labels();
  for (std::int64_t group : {-2LL, 5LL, 99LL, 65536LL}) EXPECT_TRUE(CareLabelRows(labels, group).empty()) << group;
  for (std::int64_t data : {-1LL, 5LL, 65535LL, 2 * 65536LL, 65536LL + 1, 65536LL * 65536}) {
    EXPECT_EQ(CareLabelEntry(labels, data), nullptr) << data;
  }
}

TEST(CareLabelChoices, AllLabelsThenTheHeadingsAndNothingWithoutAFile) {
  const CareLabels labels = Labels();
  EXPECT_EQ(CareLabelChoices(&labels, u"(All Labels)"),
            (std::vector<CareLabelChoice>{{u"(All Labels)", -1}, {u"Bleaching", 2}, {u"Drying", 1}}));
  EXPECT_TRUE(CareLabelChoices(nullptr, u"(All Labels)").empty());
}

TEST(SocketGallery, EveryTypeLetterHasItsRowAndPictures) {
  ASSERT_EQ(kSocketTypes.size(), 15u);
  EXPECT_EQ(SocketRowOf(u'A'), 0);
  EXPECT_EQ(SocketRowOf(u'N'), 13);
  EXPECT_EQ(SocketRowOf(u'O'), 14);
  EXPECT_EQ(SocketRowOf(u'P'), std::nullopt);
  EXPECT_EQ(*SocketEntry(0), (PictureEntry{101, 102, u"Type A"}));
  EXPECT_EQ(*SocketEntry(13), (PictureEntry{116, 0, u"Type N"}));
  EXPECT_EQ(*SocketEntry(14), (PictureEntry{117, 0, u"Type O"}));
  EXPECT_EQ(SocketEntry(15), nullptr);
  EXPECT_EQ(SocketEntry(-1), nullptr);
}

TEST(PictureRowLayout, PicturesThenTextStepByTheSystemIconWidth) {
  EXPECT_EQ(LayOutPictureRow({0, 64, 227, 32}, 32, 96),
            (PictureRowLayout{{0, 64, 32, 32}, {34, 64, 32, 32}, {68, 64, 159, 32}}));
  // At exactly 128 dpi the pictures are 32 pixels, but the steps stay system icon widths.
  EXPECT_EQ(LayOutPictureRow({0, 0, 300, 43}, 43, 128),
            (PictureRowLayout{{0, 0, 32, 32}, {46, 0, 32, 32}, {92, 0, 208, 43}}));
  EXPECT_EQ(LayOutPictureRow({0, 0, 100, 64}, 64, 192).text, (ScreenRect{136, 0, 0, 64})) << "no room left";
}

TEST(EmergencyNotice, EachColumnStartsTheGapAfterItsWidestCellWhateverTheTabs) {
  // Ten pixels a character, a gap of 20.
  const auto width = [](std::u16string_view cell) { return static_cast<int>(cell.size()) * 10; };
  struct Case {
    std::u16string_view notice;
    std::u16string_view text;
    std::vector<int> stops;
  };
  const Case cases[] = {
      {u"GSM Worldwide\t\tEmergency\t112\r\nSatellite Worldwide\tEmergency\t767",
       u"GSM Worldwide\tEmergency\t112\r\nSatellite Worldwide\tEmergency\t767", {190 + 20, 210 + 90 + 20}},
      // A line's last cell widens no column; a line of fewer cells leaves the others.
      {u"a\t\t\tbb\nccc\tdddddd\te", u"a\tbb\nccc\tdddddd\te", {30 + 20, 50 + 60 + 20}},
      {u"GSM Worldwide\t\tEmergency\t112", u"GSM Worldwide\tEmergency\t112", {130 + 20, 150 + 90 + 20}},
      {u"no tabs", u"no tabs", {}},
      {u"", u"", {}},
  };
  for (const Case& c : cases) {
    const NoticeColumns columns = LayOutNotice(c.notice, width, 20);
    EXPECT_EQ(columns.text, c.text);
    EXPECT_EQ(columns.stops, c.stops);
  }
}

}  // namespace
}  // namespace mx::refs
