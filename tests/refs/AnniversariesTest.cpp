/*
 * Pins down how tab-separated text becomes three headings and rows of varying length, first from
 * strings and then from a file.
 */
#include "RefsFixtures.h"
#include "refs/Anniversaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Fields = std::vector<std::u16string_view>;
using Rows = std::vector<Fields>;

// Tabs at either end of a line add no cell either. In the 2nd row Cotton moves up to the second
// cell, so a cell's position does not tell its column.
TEST(AnniversaryTableOf, RunsOfTabsSeparateSoTwoTabsGiveNoEmptyCell) {
  AnniversaryTable table = AnniversaryTableOf(
      u"Year\tTraditional\tModern\r\n"
      u"1st\tPaper\tClocks\r\n"
      u"2nd\t\tCotton\r\n"
      u"\t3rd\tLeather\t\tCrystal\t\r\n");
  EXPECT_EQ(table.headings, (Fields{u"Year", u"Traditional", u"Modern"}));
  EXPECT_EQ(table.rows, (Rows{{u"1st", u"Paper", u"Clocks"}, {u"2nd", u"Cotton"}, {u"3rd", u"Leather", u"Crystal"}}));
}

// Lines that are empty or hold only tabs give no row, while the last line counts without a line
// end.
TEST(AnniversaryTableOf, KeepsEveryFieldAndEveryLineShortOnesToo) {
  AnniversaryTable table = AnniversaryTableOf(u"Year\tGift\r\n\r\n1\r\n25th\tSilver\tSilver\tnote\r\n\t\t\r\nab");
  EXPECT_EQ(table.headings, (Fields{u"Year", u"Gift", u""}));
  EXPECT_EQ(table.rows, (Rows{{u"1"}, {u"25th", u"Silver", u"Silver", u"note"}, {u"ab"}}));
}

// Missing headings are filled with empty text and a fourth is dropped.
TEST(AnniversaryTableOf, HeadingsAreThreeWhateverTheFirstLineHolds) {
  EXPECT_EQ(AnniversaryTableOf(u"Year\r\n").headings, (Fields{u"Year", u"", u""}));
  EXPECT_EQ(AnniversaryTableOf(u"a\tb\tc\td\r\n").headings, (Fields{u"a", u"b", u"c"}));
  EXPECT_EQ(AnniversaryTableOf(u"\r\n\r\n"), AnniversaryTable{});
}

// A missing file gives nullopt, which differs from an empty table.
TEST(ReadAnniversaryTable, FailsWithoutTheFile) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(ReadAnniversaryTable(folder / "WedAnni.dat"), std::nullopt);
  EXPECT_EQ(ReadAnniversaryTable(test::WriteFile(folder, "WedAnni.dat", "Year\tGift\tModern\r\n50th\tGold\r\n")),
            (AnniversaryTable{{u"Year", u"Gift", u"Modern"}, {{u"50th", u"Gold"}}}));
}

}  // namespace
}  // namespace mx::refs
