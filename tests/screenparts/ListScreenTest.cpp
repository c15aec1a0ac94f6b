#include "ScreenDriver.h"
#include "screenparts/ListScreen.h"
#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <string>

namespace mx {
namespace {

using platform::ListViewControl;

// Rows of a name and a code on the list screens' dialog, counting the choices instead of ending.
class CountingList : public ListScreen {
 public:
  CountingList(ListTaps taps, ListLook look)
      : ListScreen({.dialogId = res::kDialogList, .taps = taps, .look = look}), look_(look) {}
  int choices = 0;
  int rowCount = 40;
  int startRow = 30;

 protected:
  int FillRows(GradientList&, ListViewControl& list) override {
    if (look_ == ListLook::OwnColumns) {
      list.InsertColumn(0, u"Name", 150);
      list.InsertColumn(1, u"Code", 60);
    }
    for (int row = 0; row < rowCount; ++row) {
      const std::u16string number{static_cast<char16_t>(u'0' + row / 10), static_cast<char16_t>(u'0' + row % 10)};
      list.SetItemText(list.InsertItem(row, u"Row " + number), 1, number);
    }
    return startRow;
  }
  void Choose() override { ++choices; }

 private:
  ListLook look_;
};

struct TapCase {
  const char* name;
  ListTaps taps;
  int afterRowTap, afterTapOnNoRow, afterEnter;
};

// The reference tables only select; the lists choose on a row; the currency picker's Done also
// answers a tap on no row (it beeps there).
TEST(ListScreen, TapsAndEnterChooseAsTheFrameSays) {
  const TapCase cases[] = {
      {"row chooses", ListTaps::RowChooses, 1, 1, 2},
      {"any chooses", ListTaps::AnyChooses, 1, 2, 3},
      {"select", ListTaps::Select, 0, 0, 0},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScreenDriver driver;
    CountingList screen(c.taps, ListLook::Gradient);
    screen.rowCount = 3;
    screen.startRow = 0;
    driver.Open(screen);
    ASSERT_NE(screen.Rows(), nullptr);
    driver.TapRow(res::kControlList, 2);
    EXPECT_EQ(screen.choices, c.afterRowTap);
    driver.TapBelowRows(res::kControlList);
    EXPECT_EQ(screen.choices, c.afterTapOnNoRow);
    screen.List(res::kControlList)->setFocus();
    driver.PressKey(Qt::Key_Return);
    EXPECT_EQ(screen.choices, c.afterEnter);
    screen.Close();
  }
}

TEST(ListScreen, TheRowTheFillNamesIsSelectedAndShownOnceTheListFillsThePage) {
  test::ScreenDriver driver;
  CountingList screen(ListTaps::RowChooses, ListLook::Gradient);
  driver.Open(screen);
  const ListViewControl* list = screen.List(res::kControlList);
  EXPECT_EQ(list->geometry(), QRect(QPoint(0, 0), screen.ClientSize()));
  EXPECT_EQ(list->SelectedIndex(), 30);
  EXPECT_TRUE(list->IsRowVisible(30));
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
  EXPECT_EQ(list->ColumnCount(), 1);  // the gradient look's one column: the fill added none

  driver.Resize(QSize(320, 240));
  EXPECT_EQ(list->geometry(), QRect(QPoint(0, 0), screen.ClientSize()));
  EXPECT_TRUE(list->IsRowVisible(30));
  screen.Close();
}

// The reference screens shade their rows and make their columns: the frame only asks for
// whole-row selection, and the rows are the list's own.
TEST(ListScreen, OwnColumnsLeaveColumnsAndPaintingToTheScreen) {
  test::ScreenDriver driver;
  CountingList screen(ListTaps::Select, ListLook::OwnColumns);
  screen.startRow = 1;
  driver.Open(screen);
  ListViewControl* list = screen.List(res::kControlList);
  EXPECT_EQ(list->ExtendedStyle(), ListViewControl::kFullRowSelect);
  ASSERT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->ItemText(1, 1), u"01");
  const QImage image = list->viewport()->grab().toImage();
  const QRect row = list->ItemRect(1);
  EXPECT_NE(image.pixelColor(row.left(), row.top()), GradientList::kSelectedFrame);
  EXPECT_EQ(image.pixelColor(row.left() + 1, row.top() + 1), platform::SysColor(platform::SystemColor::Highlight));
  screen.Close();
}

}  // namespace
}  // namespace mx
