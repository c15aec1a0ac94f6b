#include "RefsUiFixture.h"

#include "refs/ui/CountryCodesScreen.h"

#include "platform/qt/MenuBar.h"

namespace mx::refs {
namespace {

class CountryCodes : public test::ReferenceScreenTest {};

TEST_F(CountryCodes, OpensWithTheShippedNamesInFileOrderAndTheFirstSelected) {
  CountryCodesScreen screen;
  driver().Open(screen);
  const platform::ListViewControl& list = *screen.ListView();
  ASSERT_EQ(list.ItemCount(), 249);
  EXPECT_EQ(RowText(list, 0), u"Afghanistan | AF");
  EXPECT_EQ(RowText(list, 1), u"\u00C5land Islands | AX");
  EXPECT_EQ(list.ItemData(0), 0);
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 35, 35}));
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_NE(screen.LetterBar(), nullptr);
  ASSERT_NE(screen.Bar(), nullptr);
  EXPECT_EQ(screen.Bar()->ButtonCount(), 1) << "Tools, with the country card";
  EXPECT_EQ(driver().waitCursor.shown, 1);
  screen.Close();
}

TEST_F(CountryCodes, ALineWithoutACodeGivesAnItemWithAnEmptyCodeAndReadingGoesOn) {
  const std::u16string pad(50 - 7, u' ');
  WriteUtf16File("CountryAbbr.dat", u"Albania" + pad + u"AL\r\nNowhere\r\nZambia " + pad + u"ZM\r\n");
  CountryCodesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(ColumnTexts(*screen.ListView(), 0), (std::vector<std::u16string>{u"Albania", u"Nowhere", u"Zambia"}));
  EXPECT_EQ(ColumnTexts(*screen.ListView(), 1), (std::vector<std::u16string>{u"AL", u"", u"ZM"}));
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
