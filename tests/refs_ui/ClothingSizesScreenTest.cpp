#include "RefsUiFixture.h"

#include "refs/ui/ClothingSizesScreen.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"

#include <QScrollBar>

namespace mx::refs {
namespace {

using platform::ListViewControl;
using Texts = std::vector<std::u16string>;

class ClothingSizes : public test::ReferenceScreenTest {
 protected:
  static ListViewControl& List(ClothingSizesScreen& screen) { return *screen.ListView(); }
  void ChooseSheet(std::u16string_view name) { driver().ChooseComboRow(ClothingSizeIds::kSheets, name); }
  // What the list shows of a cell, asked as it asks when it paints.
  static std::u16string Shown(ClothingSizesScreen& screen, int row, int column) {
    platform::ListDisplayInfo info{.item = row, .subItem = column};
    platform::Message m{.code = platform::WM_NOTIFY, .id = res::kControlList, .notification = platform::LVN_GETDISPINFO,
                        .data = &info};
    screen.SendMessage(m);
    return std::u16string(info.text);
  }
};

TEST_F(ClothingSizes, OpensOnTheDressSizesInEightColumnsThatScrollSideways) {
  ClothingSizesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  const platform::ComboControl& sheets = *screen.Combo(ClothingSizeIds::kSheets);
  EXPECT_EQ(ComboTexts(sheets), (Texts{u"Women Dress Sizes", u"Women Shoe Sizes", u"Women Hosiery Sizes",
                                       u"Men Shirt Sizes", u"Men Shoe Sizes", u"Girl Shoe Sizes", u"Boy Shoe Sizes",
                                       u"Children Clothing Sizes", u"Infant Clothing Sizes", u"Women Bra Sizes",
                                       u"Men Suit/Coat Sizes"}));
  EXPECT_EQ(sheets.SelectedIndex(), 0);
  ListViewControl& list = List(screen);
  EXPECT_EQ(Headings(list), (Texts{u"US", u"UK", u"FR", u"IT", u"DE", u"AU", u"JP", u"KR"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>(8, 50)));
  EXPECT_EQ(list.ColumnAlign(7), platform::ColumnAlignment::Left);
  ASSERT_EQ(list.ItemCount(), 13);
  // The mended rows: UK is US + 4, AU is the UK size, FR is DE + 2.
  EXPECT_EQ(RowText(list, 0), u"0 | 4 | 32 | 36 | 30 | 4 | 5 | 44");
  EXPECT_EQ(RowText(list, 4), u"8 | 12 | 40 | 44 | 38 | 12 | 13 | 66");
  EXPECT_EQ(RowText(list, 11), u"22 | 26 | 54 | 58 | 52 | 26 | 27 | ");
  EXPECT_EQ(RowText(list, 12), u"24 | 28 | 56 | 60 | 54 | 28 |  | ");
  EXPECT_GT(list.horizontalScrollBar()->maximum(), 0) << "400 pixels of columns on a 240-pixel screen";
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_TRUE(list.HeadingsShown());
  EXPECT_EQ(screen.ItemRect(ClothingSizeIds::kSheets).topLeft(), QPoint(4, 0));
  EXPECT_EQ(list.geometry().top(), screen.ItemRect(ClothingSizeIds::kSheets).height());
  screen.Close();
}

TEST_F(ClothingSizes, EverySheetShowsItsRowsAsMended) {
  ClothingSizesScreen screen;
  driver().Open(screen);
  ListViewControl& list = List(screen);

  ChooseSheet(u"Women Shoe Sizes");
  EXPECT_EQ(list.ColumnCount(), 5);
  EXPECT_EQ(RowText(list, 11), u"11 | 8\u00BD | 43 | 9\u00BD | 27") << "US 11, not 10\u00BD";

  ChooseSheet(u"Men Shoe Sizes");
  EXPECT_EQ(RowText(list, 6), u"9 | 8\u00BD | 43 | 8\u00BD | 27");
  EXPECT_EQ(RowText(list, 10), u"14 | 13\u00BD | 48\u00BD | 13\u00BD | 32");

  ChooseSheet(u"Girl Shoe Sizes");
  EXPECT_EQ(RowText(list, 0), u"9.5 | 9 | 14.5 | 26") << "UK is US - 0.5, as for boys";
  EXPECT_EQ(RowText(list, 10), u"1.5 | 1 | 19.5 | 31.5");

  ChooseSheet(u"Children Clothing Sizes");
  EXPECT_EQ(Headings(list), (Texts{u"Size", u"Size", u"Age", u"Height (cm)"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{45, 45, 75, 75}));

  ChooseSheet(u"Women Bra Sizes");
  EXPECT_EQ(Headings(list), (Texts{u"US", u"UK", u"France", u"Australia", u"International", u"Japan"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{60, 60, 60, 60, 66, 60})) << "International needs 66";
  ASSERT_EQ(list.ItemCount(), 34);
  EXPECT_EQ(RowText(list, 0), u"32A | 32A | 85A | 10A | 70A | A70") << "cups agree through D";
  EXPECT_EQ(RowText(list, 3), u"32D | 32D | 85D | 10D | 70D | D70");
  EXPECT_EQ(RowText(list, 8), u"34DD | 34DD | 90E | 12DD | 75E | E75") << "US DD is UK DD";
  EXPECT_EQ(RowText(list, 9), u"34F | 34E | 90F | 12E | 75F | F75") << "US DDD/F is UK and AU E";
  EXPECT_EQ(RowText(list, 33), u"42F | 42E | 110F | 20E | 95F | F95") << "the last bra row";

  ChooseSheet(u"Men Suit/Coat Sizes");
  EXPECT_EQ(RowText(list, 0), u"32 | 32 | 42 | ");
  EXPECT_EQ(RowText(list, 1), u"34 | 34 | 44 | S");
  screen.Close();
}

TEST_F(ClothingSizes, TheBraSheetScrolledToTheBottomThenTheSuitsShowsFourColumnsOfNineRows) {
  ClothingSizesScreen screen;
  driver().Open(screen);
  ListViewControl& list = List(screen);
  ChooseSheet(u"Women Bra Sizes");
  list.SelectItem(33);
  list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
  ASSERT_TRUE(list.IsRowVisible(33));
  list.viewport()->grab();

  // The combo box shows the suits before the list is loaded again: the list still shows the
  // bras it holds, and asks about them.
  screen.Combo(ClothingSizeIds::kSheets)->SetSelectedIndex(10);
  EXPECT_EQ(RowText(list, 33), u"42F | 42E | 110F | 20E | 95F | F95");
  list.viewport()->grab();

  screen.SendCommand(ClothingSizeIds::kSheets, platform::CBN_SELCHANGE);
  EXPECT_EQ(screen.LoadedSheet(), 10);
  EXPECT_EQ(Headings(list), (Texts{u"US", u"UK", u"Europe", u"JP"}));
  ASSERT_EQ(list.ItemCount(), 9);
  EXPECT_EQ(RowText(list, 8), u"48 | 48 | 58 | ");
  const QImage painted = list.viewport()->grab().toImage();
  EXPECT_FALSE(painted.isNull());
  // Whatever the list asks about lies inside the suits, or is empty.
  EXPECT_EQ(Shown(screen, 8, 2), u"58");
  EXPECT_EQ(Shown(screen, 33, 5), u"");
  EXPECT_EQ(Shown(screen, 9, 0), u"");
  EXPECT_EQ(Shown(screen, 0, 4), u"");
  EXPECT_EQ(Shown(screen, -1, 0), u"");

  // A combo box that shows no sheet (-1): the list still asks about the suits it holds, and a
  // sheet change then loads no sheet at all.
  screen.Combo(ClothingSizeIds::kSheets)->SetSelectedIndex(-1);
  EXPECT_EQ(RowText(list, 1), u"34 | 34 | 44 | S");
  screen.SendCommand(ClothingSizeIds::kSheets, platform::CBN_SELCHANGE);
  EXPECT_EQ(list.ColumnCount(), 0);
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(Shown(screen, 0, 0), u"");
  list.viewport()->grab();
  screen.Close();
}

TEST_F(ClothingSizes, HelpOpensAtClothesAndOnlyDoneEndsTheScreen) {
  ClothingSizesScreen screen;
  driver().Open(screen);
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith(QStringLiteral("/Mensurix.htm#clothes")));
  screen.SendCommand(platform::IDCANCEL);
  EXPECT_FALSE(screen.HasEnded());
  driver().PressKey(Qt::Key_Escape);  // goes back by Done
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
