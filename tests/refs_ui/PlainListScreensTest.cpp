// The two reference screens of one plain table on dialog 107: the names of large numbers and
// the wedding anniversary gifts.

#include "RefsUiFixture.h"

#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/Density.h"
#include "platform/qt/Text.h"

#include <QFontMetrics>
#include <QScrollBar>

namespace mx::refs {
namespace {

using platform::ColumnAlignment;
using platform::ListViewControl;
using Texts = std::vector<std::u16string>;

class LargeNumbers : public test::ReferenceScreenTest {};

TEST_F(LargeNumbers, OpensUnderItsHeadingsWithTheNamesTakingWhatTheNumbersLeaveAndTheFirstRowSelected) {
  LargeNumbersScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  ListViewControl& list = *screen.ListView();
  EXPECT_TRUE(list.HeadingsShown());
  EXPECT_EQ(Headings(list), (Texts{u"Name", u"Short scale", u"Long scale"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 2 * 63, 63, 63})) << "\"Short scale\" is 53 pixels wide";
  EXPECT_EQ(list.ColumnAlign(0), ColumnAlignment::Left);
  EXPECT_EQ(list.ColumnAlign(1), ColumnAlignment::Right);
  EXPECT_EQ(list.ColumnAlign(2), ColumnAlignment::Right);
  ASSERT_EQ(list.ItemCount(), 26);
  EXPECT_EQ(RowText(list, 0), u"thousand | 10^3 | 10^3");
  EXPECT_EQ(RowText(list, 2), u"milliard | \u2014 | 10^9");
  EXPECT_EQ(RowText(list, 25), u"googolplex | 10^googol | 10^googol");
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_TRUE(list.IsRowVisible(0));
  EXPECT_EQ(list.geometry(), QRect(QPoint(0, 0), screen.ClientSize()));
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  screen.SendCommand(platform::IDCANCEL);
  EXPECT_FALSE(screen.HasEnded()) << "only Done ends it";
  driver().PressKey(Qt::Key_Escape);  // goes back by Done
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
}

TEST_F(LargeNumbers, TheNamesTakeTheNewWidthAfterATurnToLandscapeAndBack) {
  LargeNumbersScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  list.SelectItem(25);
  driver().Resize(QSize(320, 240));
  EXPECT_EQ(list.geometry(), QRect(0, 0, 320, screen.ClientSize().height()));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{320 - 13 - 2 * 63, 63, 63}));
  EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
  EXPECT_TRUE(list.IsRowVisible(25));
  driver().Resize(QSize(240, 320));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 2 * 63, 63, 63}));
  screen.Close();
}

// Every name, number and heading is read whole in portrait at every density: the longest name,
// "quattuordecillion", needs more than a third of a portrait screen.
TEST_F(LargeNumbers, NothingIsCutInPortraitAtAnyDensity) {
  for (const int dpi : {96, 128, 131, 192}) {
    Restart({.dpi = dpi});
    LargeNumbersScreen screen;
    driver().Open(screen);
    const ListViewControl& list = *screen.ListView();
    const QFontMetrics metrics(list.font());
    const int inset = 2 * platform::ScaledX(2);
    for (int row = 0; row < list.ItemCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        const QString text = platform::ToQString(list.ItemText(row, column));
        EXPECT_LE(metrics.horizontalAdvance(text) + inset, list.ColumnWidth(column))
            << dpi << " dpi: \"" << text.toStdString() << "\" in column " << column;
      }
    }
    screen.Close();
  }
}

class Anniversaries : public test::ReferenceScreenTest {};

TEST_F(Anniversaries, OpensUnderItsHeadingsWithNothingSelectedAndDoneOnTheMenuBar) {
  AnniversariesScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  EXPECT_TRUE(list.HeadingsShown());
  EXPECT_EQ(Headings(list), (Texts{u"Year", u"Traditional", u"Modern"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{70, 90, 100}));
  for (int column = 0; column < 3; ++column) EXPECT_EQ(list.ColumnAlign(column), ColumnAlignment::Left);
  ASSERT_EQ(list.ItemCount(), 24);
  EXPECT_EQ(RowText(list, 0), u"1st | Paper | Clocks");
  EXPECT_EQ(RowText(list, 3), u"4th | Fruit, flowers | Appliances");
  EXPECT_EQ(RowText(list, 23), u"60th | Diamond | Diamond");
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.geometry(), QRect(QPoint(0, 0), screen.ClientSize()));
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_TRUE(driver().IsMenuEnabled(kCommandDone));
  EXPECT_TRUE(driver().ChooseMenu(kCommandDone));
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
}

TEST_F(Anniversaries, RunsOfTabsAreOneSeparatorAndOnlyThreeFieldsAreShown) {
  WriteUtf16File("WedAnni.dat",
                 u"\tYear\t\tGift\r\n"
                 u"1st\t\tPaper\t\t\tClocks\tand more\r\n"
                 u"\t\t\r\n"
                 u"2\r\n"
                 u"3rd\tLeather\r\n");
  AnniversariesScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  EXPECT_EQ(Headings(list), (Texts{u"Year", u"Gift", u""}));
  EXPECT_EQ(ColumnTexts(list, 0), (Texts{u"1st", u"2", u"3rd"})) << "a line of tabs is no row; a short one is";
  EXPECT_EQ(RowText(list, 0), u"1st | Paper | Clocks");
  EXPECT_EQ(RowText(list, 2), u"3rd | Leather | ");
  screen.Close();
}

TEST_F(Anniversaries, DoneCancelAndTheMenuBarsDoneAndCancelEndItAndATurnKeepsTheSelectionInView) {
  AnniversariesScreen screen;
  driver().Open(screen);
  screen.ListView()->SelectItem(23);
  driver().Resize(QSize(320, 240));
  EXPECT_EQ(screen.ListView()->geometry(), QRect(QPoint(0, 0), screen.ClientSize()));
  EXPECT_EQ(ColumnWidths(*screen.ListView()), (std::vector<int>{70, 90, 100}));
  EXPECT_TRUE(screen.ListView()->IsRowVisible(23));
  screen.Close();

  const std::vector<std::pair<std::function<void()>, int>> endings = {
      {[this] { driver().PressKey(Qt::Key_Escape); }, platform::IDCANCEL},
      {[this] { driver().PressOk(); }, platform::IDOK},
      {[this] { driver().Top().SendCommand(kCommandCancel); }, platform::IDCANCEL},
  };
  for (const auto& [end, result] : endings) {
    AnniversariesScreen again;
    driver().Open(again);
    end();
    EXPECT_TRUE(again.HasEnded());
    EXPECT_EQ(again.Result(), result);
    again.Close();
  }
}

}  // namespace
}  // namespace mx::refs
