#include "refs/ClothingSizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

std::vector<std::u16string_view> Row(int sheet, int row) {
  std::vector<std::u16string_view> cells;
  for (int c = 0; c < SizeColumnCount(sheet); ++c) cells.push_back(SizeCell(sheet, row, c));
  return cells;
}

std::vector<std::u16string_view> Headings(int sheet) {
  std::vector<std::u16string_view> headings;
  for (int c = 0; c < SizeColumnCount(sheet); ++c) headings.push_back(SizeHeading(sheet, c));
  return headings;
}

using Cells = std::vector<std::u16string_view>;

TEST(ClothingSizes, EverySheetHasItsColumnsAndRows) {
  const int columns[] = {8, 5, 3, 4, 5, 4, 4, 4, 4, 6, 4};
  const int rows[] = {13, 13, 10, 8, 11, 16, 14, 8, 9, 34, 9};
  for (int sheet = 0; sheet < kSizeSheetCount; ++sheet) {
    EXPECT_EQ(SizeColumnCount(sheet), columns[sheet]) << sheet;
    EXPECT_EQ(SizeRowCount(sheet), rows[sheet]) << sheet;
  }
  EXPECT_EQ(Headings(0), (Cells{u"US", u"UK", u"FR", u"IT", u"DE", u"AU", u"JP", u"KR"}));
  EXPECT_EQ(Headings(7), (Cells{u"Size", u"Size", u"Age", u"Height (cm)"}));
  EXPECT_EQ(SizeColumnWidth(8, 1), 85);
  EXPECT_EQ(SizeCell(0, 0, 6), u"") << "an empty cell";
  EXPECT_EQ(Row(9, 33), (Cells{u"42F", u"42E", u"110F", u"20F", u"95F", u"F95"})) << "the last bra row";
}

TEST(ClothingSizes, TheMendedRows) {
  EXPECT_EQ(Row(0, 0), (Cells{u"0", u"2", u"30", u"34", u"28", u"2", u"", u"44"})) << "AU is UK";
  EXPECT_EQ(Row(0, 4), (Cells{u"8", u"10", u"38", u"42", u"36", u"10", u"11", u"66"}));
  EXPECT_EQ(Row(0, 11), (Cells{u"22", u"24", u"52", u"56", u"50", u"24", u"25", u""})) << "FR is DE + 2";
  EXPECT_EQ(Row(0, 12), (Cells{u"24", u"26", u"54", u"58", u"52", u"26", u"27", u""}));
  EXPECT_EQ(Row(1, 11), (Cells{u"11", u"8½", u"43", u"9½", u"27"})) << "women's shoes, US 11";
  EXPECT_EQ(Row(4, 6), (Cells{u"9", u"8½", u"43", u"8½", u"27"})) << "men's shoes, JP = US + 18";
  EXPECT_EQ(Row(4, 10), (Cells{u"14", u"13½", u"48½", u"13½", u"32"}));
  EXPECT_EQ(Row(9, 0), (Cells{u"32A", u"32A", u"85A", u"10A", u"70A", u"A70"})) << "cups agree through D";
  EXPECT_EQ(Row(9, 3), (Cells{u"32D", u"32D", u"85D", u"10D", u"70D", u"D70"}));
  EXPECT_EQ(Row(9, 8), (Cells{u"34DD", u"34DD", u"90E", u"12DD", u"75E", u"E75"})) << "US DD is UK DD";
  EXPECT_EQ(Row(9, 9), (Cells{u"34F", u"34E", u"90F", u"12F", u"75F", u"F75"})) << "US DDD/F is UK E";
}

TEST(ClothingSizes, LookupsOutsideTheLoadedSheetGiveNothing) {
  // The suit sheet is 9 rows by 4 columns; the bra sheet before it 34 by 6.
  EXPECT_EQ(SizeCell(10, 8, 3), u"");
  EXPECT_EQ(SizeCell(10, 8, 2), u"58");
  EXPECT_EQ(SizeCell(10, 9, 0), u"") << "row 9 of the bra sheet";
  EXPECT_EQ(SizeCell(10, 33, 5), u"");
  EXPECT_EQ(SizeCell(10, 0, 4), u"");
  EXPECT_EQ(SizeCell(10, -1, 0), u"");
  EXPECT_EQ(SizeCell(10, 0, -1), u"");
  EXPECT_EQ(SizeHeading(10, 4), u"");
  EXPECT_EQ(SizeColumnWidth(10, 4), 50);
  for (int sheet : {-1, 11, 1000}) {
    EXPECT_EQ(SizeColumnCount(sheet), 0) << sheet;
    EXPECT_EQ(SizeRowCount(sheet), 0) << sheet;
    EXPECT_EQ(SizeHeading(sheet, 0), u"") << sheet;
    EXPECT_EQ(SizeCell(sheet, 0, 0), u"") << sheet;
    EXPECT_EQ(SizeColumnWidth(sheet, 0), 50) << sheet;
  }
}

}  // namespace
}  // namespace mx::refs
