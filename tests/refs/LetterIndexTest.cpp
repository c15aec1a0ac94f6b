#include "refs/FixedColumnFile.h"
#include "refs/LetterIndex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mx::refs {
namespace {

const std::filesystem::path kStage = MX_STAGE_DIR;

// The dialing code list's names, as the screen shows them in column 0.
std::vector<std::u16string_view> ShippedCountryNames(const FixedColumnList& list) {
  std::vector<std::u16string_view> names;
  for (const FixedColumnRow& row : list.rows) names.push_back(row.name);
  return names;
}

int IndexOf(const std::vector<std::u16string_view>& names, std::u16string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no such row";
  return -1;
}

TEST(LetterJump, RepeatedTapsOnCdeFromCubaStepThroughTheCellsLettersOnTheShippedList) {
  std::optional<FixedColumnList> list = ReadFixedColumnFile(kStage / "Countries.dat", kCountriesLayout);
  ASSERT_TRUE(list);
  const std::vector<std::u16string_view> names = ShippedCountryNames(*list);
  std::optional<int> selected = IndexOf(names, u"Cuba");
  std::vector<std::u16string_view> reached;
  for (int tap = 0; tap < 3; ++tap) {
    selected = LetterJump(names, selected, 1);
    ASSERT_TRUE(selected);
    reached.push_back(names[static_cast<std::size_t>(*selected)]);
  }
  EXPECT_EQ(reached, (std::vector<std::u16string_view>{u"Denmark", u"Ecuador", u"Cabo Verde"}));
}

TEST(LetterJump, HashAbWithNothingSelectedTakesTheDigitsFirstThenAAndB) {
  const std::vector<std::u16string_view> items = {u"beta", u"Alpha", u"2nd", u"1st", u"zulu"};
  std::optional<int> selected;
  std::vector<std::optional<int>> reached;
  for (int tap = 0; tap < 5; ++tap) {
    selected = LetterJump(items, selected, 0);
    reached.push_back(selected);
  }
  // 1st, 2nd, Alpha, beta; b is the cell's last letter, so the next tap starts at 0 again.
  EXPECT_EQ(reached, (std::vector<std::optional<int>>{3, 2, 1, 0, 3}));
}

TEST(LetterJump, CaseIsIgnoredAndALetterOutsideTheCellStartsFromItsFirst) {
  const std::vector<std::u16string_view> items = {u"denmark", u"CUBA", u"ecuador", u"Zambia", u""};
  EXPECT_EQ(LetterJump(items, 1, 1), 0) << "from CUBA to denmark";
  EXPECT_EQ(LetterJump(items, 2, 1), 1) << "after the cell's last letter back to its first";
  EXPECT_EQ(LetterJump(items, 3, 1), 1) << "Z is no letter of cde: from c";
  EXPECT_EQ(LetterJump(items, 4, 1), 1) << "a row without text starts from c";
  EXPECT_EQ(LetterJump(items, std::nullopt, 8), 3);
}

TEST(LetterJump, NoMatchFromTheStartLetterOnOrNoCellGivesNothing) {
  const std::vector<std::u16string_view> items = {u"Cuba", u"Chad"};
  EXPECT_EQ(LetterJump(items, 0, 1), std::nullopt) << "d and e begin no row; no wrap round to c";
  EXPECT_EQ(LetterJump(items, std::nullopt, 2), std::nullopt);
  EXPECT_EQ(LetterJump({}, std::nullopt, 1), std::nullopt);
  EXPECT_EQ(LetterJump(items, std::nullopt, 9), std::nullopt);
  EXPECT_EQ(LetterJump(items, std::nullopt, -1), std::nullopt);
  EXPECT_EQ(LetterJump(items, 7, 1), 0) << "a selection past the rows counts as none";
}

TEST(LetterBar, CellsShareTheWidthAndTheLastReachesTheRightEdge) {
  const std::vector<ScreenRect> cells = LetterCellRects({240, 16});
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[0], (ScreenRect{0, 0, 26, 16}));
  EXPECT_EQ(cells[1], (ScreenRect{26, 0, 26, 16}));
  EXPECT_EQ(cells[8], (ScreenRect{208, 0, 32, 16}));
  EXPECT_EQ(kLetterCells[0].label, u"#ab");
  EXPECT_EQ(kLetterCells[8].label, u"xyz");
}

TEST(LetterBar, ABarNarrowerThanNinePixelsPaintsAndAnswersNothing) {
  for (int width : {0, 1, 8, -3}) {
    EXPECT_TRUE(LetterCellRects({width, 16}).empty()) << width;
    EXPECT_EQ(LetterCellAt({width, 16}, 0, 0), std::nullopt) << width;
  }
  EXPECT_EQ(LetterCellRects({9, 16}).size(), 9u);
  EXPECT_EQ(LetterCellAt({9, 16}, 8, 0), 8);
}

TEST(LetterBar, OnlyATapPressedAndReleasedOnTheBarPicksACell) {
  const ScreenSize bar{240, 16};
  struct Tap {
    const char* what;
    int pressX, pressY, releaseX, releaseY;
    std::optional<int> cell;
  };
  const Tap taps[] = {
      {"on the first cell", 3, 5, 3, 5, 0},
      {"moved within the bar: the cell where it is lifted", 3, 5, 100, 5, 3},
      {"lifted left of the bar, which once read as cell 0", 30, 5, -5, 5, std::nullopt},
      {"lifted right of the bar", 230, 5, 240, 5, std::nullopt},
      {"lifted above or below the bar", 30, 5, 30, 16, std::nullopt},
      {"lifted on the last cell beyond nine widths", 230, 5, 239, 5, 8},
      {"pressed outside, lifted inside", 30, -1, 30, 5, std::nullopt},
  };
  for (const Tap& t : taps) {
    LetterBarTap tap;
    tap.Press(bar, t.pressX, t.pressY);
    EXPECT_EQ(tap.Release(bar, t.releaseX, t.releaseY), t.cell) << t.what;
  }
  LetterBarTap tap;
  tap.Press(bar, 3, 5);
  EXPECT_EQ(tap.Release(bar, 3, 5), 0);
  EXPECT_EQ(tap.Release(bar, 3, 5), std::nullopt) << "a release without a new press";
}

}  // namespace
}  // namespace mx::refs
