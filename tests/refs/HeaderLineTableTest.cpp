#include "RefsFixtures.h"
#include "refs/HeaderLineTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Fields = std::vector<std::u16string_view>;

TEST(HeaderLineFields, SingleTabsSeparateAndTheLastColumnTakesTheRest) {
  EXPECT_EQ(HeaderLineFields(u"Ontario\t13%\t5%\t8%", 4), (Fields{u"Ontario", u"13%", u"5%", u"8%"}));
  EXPECT_EQ(HeaderLineFields(u"a\t\tc", 3), (Fields{u"a", u"", u"c"}));
  EXPECT_EQ(HeaderLineFields(u"\ta\tb", 3), (Fields{u"", u"a", u"b"}));
  EXPECT_EQ(HeaderLineFields(u"a\tb\tc\td", 2), (Fields{u"a", u"b\tc\td"}));
  EXPECT_EQ(HeaderLineFields(u"a\tb\t", 3), (Fields{u"a", u"b", u""}));
  EXPECT_EQ(HeaderLineFields(u"whole line", 1), (Fields{u"whole line"}));
}

TEST(HeaderLineFields, ALineWithTooFewTabsLeavesTheLastColumnsEmpty) {
  EXPECT_EQ(HeaderLineFields(u"Alberta\t5%", 4), (Fields{u"Alberta", u"5%", u"", u""}));
  EXPECT_EQ(HeaderLineFields(u"Alberta", 2), (Fields{u"Alberta", u""}));
}

TEST(HeaderLineTableOf, TheFirstLineGivesHeadingsAndEveryFurtherLineARow) {
  EXPECT_EQ(HeaderLineTableOf(u"Province\tRate\r\n\r\nAlberta\t5%\r\nOntario\t13%\r\n", 2),
            (HeaderLineTable{{u"Province", u"Rate"}, {{u"Alberta", u"5%"}, {u"Ontario", u"13%"}}}));
}

TEST(HeaderLineTableOf, ALineOfTabsAloneGivesNoRowAndAShortRowGetsEmptyCells) {
  EXPECT_EQ(HeaderLineTableOf(u"Province\tTax\tRate\r\n\t\t\t\r\nAlberta\t\tx\r\nYukon\r\n", 3),
            (HeaderLineTable{{u"Province", u"Tax", u"Rate"}, {{u"Alberta", u"", u"x"}, {u"Yukon", u"", u""}}}));
}

TEST(HeaderLineTableOf, AHeadingOnlyFileHasColumnsAndNoRows) {
  EXPECT_EQ(HeaderLineTableOf(u"Gauge\tDiameter\tArea\r\n", 3), (HeaderLineTable{{u"Gauge", u"Diameter", u"Area"}, {}}));
}

TEST(HeaderLineTableOf, AShortLineEndsTheTableAndAnEmptyTextHasNoColumns) {
  EXPECT_EQ(HeaderLineTableOf(u"Size\tName\r\n1\tA\r\nab\r\n2\tB\r\n", 2),
            (HeaderLineTable{{u"Size", u"Name"}, {{u"1", u"A"}}}));
  EXPECT_EQ(HeaderLineTableOf(u"Size\tName\r\n10\tA\r\n \r\n20\tB\r\n", 2),
            (HeaderLineTable{{u"Size", u"Name"}, {{u"10", u"A"}}}));
  EXPECT_EQ(HeaderLineTableOf(u"", 2), HeaderLineTable{});
  EXPECT_EQ(HeaderLineTableOf(u"ab\r\nSize\tName\r\n", 2), HeaderLineTable{});
}

TEST(ReadHeaderLineTable, ReadsAFileAndFailsWithoutOne) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(ReadHeaderLineTable(folder / "UsaVat.dat", 2), std::nullopt);
  auto path = test::WriteFile(folder, "UsaVat.dat", "State\tRate\r\nNew York\t4%\r\n");
  EXPECT_EQ(ReadHeaderLineTable(path, 2), (HeaderLineTable{{u"State", u"Rate"}, {{u"New York", u"4%"}}}));
}

}  // namespace
}  // namespace mx::refs
