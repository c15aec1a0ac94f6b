#include "RefsFixtures.h"
#include "refs/CurrencyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Rows = std::vector<CurrencyRow>;

TEST(CurrencyListOf, CodeIsTheFirstThreeCharactersAndNameFollowsTheFirstTab) {
  EXPECT_EQ(CurrencyListOf(u"USD\tUS Dollar\r\nEUR\tEuro\tcommon\r\nXAU\r\nCHF Swiss Franc\r\n").rows,
            (Rows{{u"USD", u"US Dollar"}, {u"EUR", u"Euro\tcommon"}, {u"XAU", u""}, {u"CHF", u""}}));
}

TEST(CurrencyListOf, ATwoCharacterLineEndsTheListAndBlankLinesAreSkipped) {
  EXPECT_EQ(CurrencyListOf(u"USD\tUS Dollar\r\n\r\n\nEUR\tEuro\nUS\r\nJPY\tYen\r\n").rows,
            (Rows{{u"USD", u"US Dollar"}, {u"EUR", u"Euro"}}));
}

TEST(CurrencyListOf, ALineOf200CharactersIsReadAsItsFirst127) {
  const std::u16string name(196, u'n');
  CurrencyList list = CurrencyListOf(u"ABC\t" + name + u"\r\n");
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].name, name.substr(0, 127 - 4));
}

TEST(ReadCurrencyList, ReadsEitherEncodingAndFailsWithoutAFile) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(ReadCurrencyList(folder / "Euro.dat"), std::nullopt);
  auto ansi = ReadCurrencyList(test::WriteFile(folder, "Euro.dat", "EUR\tEuro\r\nFIM\tMarkka\r\n"));
  ASSERT_TRUE(ansi);
  EXPECT_EQ(ansi->rows, (Rows{{u"EUR", u"Euro"}, {u"FIM", u"Markka"}}));
  auto utf16 = ReadCurrencyList(test::WriteFile(folder, "CurrencyCode.dat", test::Utf16Le(u"ISK\t\u00CDslensk kr\u00F3na\r\n")));
  ASSERT_TRUE(utf16);
  EXPECT_EQ(utf16->rows, (Rows{{u"ISK", u"\u00CDslensk kr\u00F3na"}}));
}

}  // namespace
}  // namespace mx::refs
