#include "RefsFixtures.h"
#include "refs/CurrencyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using Rows = std::vector<CurrencyRow>;

TEST(CurrencyRows, CodeIsTheFirstThreeCharactersAndNameFollowsTheFirstTab) {
  EXPECT_EQ(CurrencyRows(u"USD\tUS Dollar\r\nEUR\tEuro\tcommon\r\nXAU\r\nCHF Swiss Franc\r\n"),
            (Rows{{u"USD", u"US Dollar"}, {u"EUR", u"Euro\tcommon"}, {u"XAU", u""}, {u"CHF", u""}}));
}

TEST(CurrencyRows, ATwoCharacterLineEndsTheListAndBlankLinesAreSkipped) {
  EXPECT_EQ(CurrencyRows(u"USD\tUS Dollar\r\n\r\n\nEUR\tEuro\nUS\r\nJPY\tYen\r\n"),
            (Rows{{u"USD", u"US Dollar"}, {u"EUR", u"Euro"}}));
}

TEST(CurrencyRows, ALineOf200CharactersIsReadAsItsFirst127) {
  const std::u16string name(196, u'n');
  Rows rows = CurrencyRows(u"ABC\t" + name + u"\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, name.substr(0, 127 - 4));
}

TEST(ReadCurrencyList, ReadsEitherEncodingAndFailsWithoutAFile) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(ReadCurrencyList(folder / "Euro.dat"), std::nullopt);
  EXPECT_EQ(ReadCurrencyList(test::WriteFile(folder, "Euro.dat", "EUR\tEuro\r\nFIM\tMarkka\r\n")),
            (Rows{{u"EUR", u"Euro"}, {u"FIM", u"Markka"}}));
  EXPECT_EQ(ReadCurrencyList(test::WriteFile(folder, "CurrencyCode.dat", test::Utf16Le(u"ISK\t\u00CDslensk kr\u00F3na\r\n"))),
            (Rows{{u"ISK", u"\u00CDslensk kr\u00F3na"}}));
}

}  // namespace
}  // namespace mx::refs
