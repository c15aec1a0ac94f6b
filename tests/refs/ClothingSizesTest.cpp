#include "refs/ClothingSizes.h"

#include <gtest/gtest.h>

#include <span>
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
  EXPECT_EQ(SizeCell(0, 12, 6), u"") << "an empty cell";
  EXPECT_EQ(Row(9, 33), (Cells{u"42F", u"42E", u"110F", u"20E", u"95F", u"F95"})) << "the last bra row";
}

TEST(ClothingSizes, TheMendedRows) {
  // Women's dresses: UK is US + 4 (it was US + 2), AU is UK, and the European and Asian sizes go
  // with the UK one: UK 8 = US 4 = FR 36 = IT 40 = JP 9.
  EXPECT_EQ(Row(0, 0), (Cells{u"0", u"4", u"32", u"36", u"30", u"4", u"5", u"44"})) << "US 0 is UK 4";
  EXPECT_EQ(Row(0, 2), (Cells{u"4", u"8", u"36", u"40", u"34", u"8", u"9", u"55"})) << "UK 8 is US 4";
  EXPECT_EQ(Row(0, 4), (Cells{u"8", u"12", u"40", u"44", u"38", u"12", u"13", u"66"})) << "US 8 is UK 12";
  EXPECT_EQ(Row(0, 11), (Cells{u"22", u"26", u"54", u"58", u"52", u"26", u"27", u""})) << "FR is DE + 2";
  EXPECT_EQ(Row(0, 12), (Cells{u"24", u"28", u"56", u"60", u"54", u"28", u"", u""}));
  // Girls' shoes: UK = US - ½, as the boys' (it was US - 1½).
  EXPECT_EQ(Row(5, 0), (Cells{u"9.5", u"9", u"14.5", u"26"}));
  EXPECT_EQ(Row(5, 9), (Cells{u"1", u"13.5", u"19", u"31"})) << "US 1 follows US 13.5";
  EXPECT_EQ(Row(5, 10), (Cells{u"1.5", u"1", u"19.5", u"31.5"}));
  EXPECT_EQ(Row(5, 15), (Cells{u"4", u"3.5", u"22", u"35"}));
  EXPECT_EQ(Row(1, 11), (Cells{u"11", u"8½", u"43", u"9½", u"27"})) << "women's shoes, US 11";
  EXPECT_EQ(Row(4, 6), (Cells{u"9", u"8½", u"43", u"8½", u"27"})) << "men's shoes, JP = US + 18";
  EXPECT_EQ(Row(4, 10), (Cells{u"14", u"13½", u"48½", u"13½", u"32"}));
  EXPECT_EQ(Row(9, 0), (Cells{u"32A", u"32A", u"85A", u"10A", u"70A", u"A70"})) << "cups agree through D";
  EXPECT_EQ(Row(9, 3), (Cells{u"32D", u"32D", u"85D", u"10D", u"70D", u"D70"}));
  EXPECT_EQ(Row(9, 8), (Cells{u"34DD", u"34DD", u"90E", u"12DD", u"75E", u"E75"})) << "US DD is UK DD";
  EXPECT_EQ(Row(9, 9), (Cells{u"34F", u"34E", u"90F", u"12E", u"75F", u"F75"})) << "US DDD/F is UK and AU E";
}

// A size as the sheets write it ("8½", "21.5", "36"), in halves; -1 for anything else.
int Halves(std::u16string_view size) {
  int whole = 0;
  std::size_t at = 0;
  for (; at < size.size() && size[at] >= u'0' && size[at] <= u'9'; ++at) whole = whole * 10 + (size[at] - u'0');
  if (at == 0) return -1;
  const std::u16string_view rest = size.substr(at);
  if (rest.empty()) return 2 * whole;
  if (rest == u"½" || rest == u".5") return 2 * whole + 1;
  return -1;
}

// Each sheet's own rule holds in every row, so that no single cell strays from it.
TEST(ClothingSizes, EveryRowOfTheMendedSheetsFollowsItsSheetsRule) {
  for (int row = 0; row < SizeRowCount(0); ++row) {
    SCOPED_TRACE(row);
    const Cells dress = Row(0, row);
    EXPECT_EQ(Halves(dress[1]), Halves(dress[0]) + 8) << "women's dresses: UK is US + 4";
    EXPECT_EQ(dress[5], dress[1]) << "women's dresses: AU is UK";
    EXPECT_EQ(Halves(dress[2]), Halves(dress[4]) + 4) << "women's dresses: FR is DE + 2";
  }
  for (int row = 0; row < SizeRowCount(1); ++row) {
    SCOPED_TRACE(row);
    const Cells shoe = Row(1, row);
    const int us = Halves(shoe[0]);
    EXPECT_EQ(Halves(shoe[1]), us - 5) << "women's shoes: UK is US - 2½";
    EXPECT_EQ(Halves(shoe[3]), us - 3) << "women's shoes: AU is US - 1½";
    EXPECT_EQ(Halves(shoe[4]), us + 32) << "women's shoes: JP is US + 16";
  }
  // Children's shoes, girls' and boys' alike: UK is US - ½, counting on from 13½ to the youth
  // and adult 1 (below 8 here).
  const auto onFrom13 = [](std::u16string_view size) {
    const int halves = Halves(size);
    return halves < 16 ? halves + 26 : halves;
  };
  for (int sheet : {5, 6}) {
    for (int row = 0; row < SizeRowCount(sheet); ++row) {
      SCOPED_TRACE(testing::Message() << "sheet " << sheet << " row " << row);
      const Cells shoe = Row(sheet, row);
      EXPECT_EQ(onFrom13(shoe[1]), onFrom13(shoe[0]) - 1) << "children's shoes: UK is US - ½";
    }
  }
  for (int row = 0; row < SizeRowCount(4); ++row) {
    SCOPED_TRACE(row);
    const Cells shoe = Row(4, row);
    EXPECT_EQ(Halves(shoe[4]), Halves(shoe[0]) + 36) << "men's shoes: JP is US + 18";
  }
  // Bras: the band in inches (US, UK), centimetres (France 85 for 32, International 15 less,
  // Japan after the cup) and as the Australian dress size; the cup as the US, the UK and
  // Australia, and the metric systems name it. Band 32 goes up to D, the others to F.
  struct Cup {
    std::u16string_view us, uk, metric;
  };
  constexpr Cup kCups[] = {{u"A", u"A", u"A"}, {u"B", u"B", u"B"},   {u"C", u"C", u"C"},
                           {u"D", u"D", u"D"}, {u"DD", u"DD", u"E"}, {u"F", u"E", u"F"}};
  const auto text = [](int number, std::u16string_view cup) {
    std::u16string t;
    for (char c : std::to_string(number)) t += static_cast<char16_t>(c);
    return t + std::u16string(cup);
  };
  int row = 0;
  for (int band = 32; band <= 42; band += 2) {
    for (const Cup& cup : std::span(kCups).first(band == 32 ? 4 : 6)) {
      SCOPED_TRACE(row);
      const int french = 85 + 5 * (band - 32) / 2;
      std::u16string japan(cup.metric);
      japan += text(french - 15, u"");
      const Cells cells = Row(9, row);
      const std::vector<std::u16string> shown(cells.begin(), cells.end());
      EXPECT_EQ(shown, (std::vector<std::u16string>{text(band, cup.us), text(band, cup.uk), text(french, cup.metric),
                                                    text(band - 22, cup.uk), text(french - 15, cup.metric), japan}));
      ++row;
    }
  }
  EXPECT_EQ(row, SizeRowCount(9));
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
