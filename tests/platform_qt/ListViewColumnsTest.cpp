/*
 * Checks a list view's columns: inserting and deleting them with their texts, aligning cells and
 * headings, and shading rows past the last column. The fixture opens a page holding one list
 * without columns, and each test inserts its own. What the list stores is read back through its
 * methods, while what it draws is judged from grabbed pictures, by the extent of dark pixels or
 * the colour of single ones.
 */
#include "ScreenDriver.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace mx::platform {
namespace {

// The list starts without headings; the test that looks at them turns them on itself.
constexpr res::ControlTemplate kList[] = {
    {1018, res::ControlKind::ListView, 0, 0, 160, 150, u"",
     res::kNoHeader | res::kSingleSelection | res::kShowSelectionAlways},
};
constexpr res::DialogTemplate kDialog{902, u"Mensurix", u"Tahoma", 8, 160, 150, kList};

// The leftmost and rightmost columns of dark pixels (text) in a band of a picture; -1 if none.
std::pair<int, int> InkSpan(const QImage& picture, const QRect& band) {
  // Stays -1 until a dark pixel is found, so a band without text gives {-1, -1}.
  int first = -1;
  int last = -1;
  for (int x = band.left(); x <= band.right(); ++x) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
      // One dark pixel is enough to count the column, hence the break to the next x. As x only
      // rises, the first hit fixes the left end and the latest one the right.
      if (qGray(picture.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

class ListColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Open(page);
    // The control is reached through the page and is looked up only once the page is open.
    list = page.List(1018);
  }
  test::ScreenDriver driver;
  Page page{kDialog};
  ListViewControl* list = nullptr;
};

TEST_F(ListColumns, DeletingColumnZeroUntilNoneIsLeftEndsWithNoColumns) {
  // Inserted each at 0, as the emergency list's three are: they end in the reverse order.
  list->InsertColumn(0, u"number", 40, ColumnAlignment::Right);
  list->InsertColumn(0, u"service", 60);
  list->InsertColumn(0, u"place", 80);
  // Each insertion at 0 pushes the earlier columns right, and each keeps its own width and
  // alignment: "number", inserted first, ends at index 2 with its 40 pixels.
  EXPECT_EQ(list->ColumnTitle(0), u"place");
  EXPECT_EQ(list->ColumnTitle(2), u"number");
  EXPECT_EQ(list->ColumnAlign(2), ColumnAlignment::Right);
  EXPECT_EQ(list->ColumnWidth(2), 40);
  const int row = list->InsertItem(0, u"Paris");
  list->SetItemText(row, 1, u"Police");
  list->SetItemText(row, 2, u"17");
  // With three columns, index 3 is out of range: the text is dropped without disturbing the row,
  // and reading it back gives an empty string.
  list->SetItemText(row, 3, u"no such column");
  EXPECT_EQ(list->ItemText(row, 3), u"");

  // A deleted column takes its texts with it; those after it move one to the left.
  EXPECT_TRUE(list->DeleteColumn(1));
  EXPECT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->ItemText(row, 1), u"17");
  EXPECT_EQ(list->ColumnTitle(1), u"number");
  EXPECT_EQ(list->ColumnWidth(1), 40);

  int deletions = 0;
  // The cap of 10 ends the loop even if DeleteColumn stopped removing anything. One of the three
  // columns is already gone, so two deletions are expected.
  while (list->ColumnCount() > 0 && deletions < 10) {
    list->DeleteColumn(0);
    ++deletions;
  }
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(list->ColumnCount(), 0);
  // With no column left, deleting reports false and a width reads as 0.
  EXPECT_FALSE(list->DeleteColumn(0));
  EXPECT_EQ(list->ColumnWidth(0), 0);
  // The row stays, without texts, and nothing of it is drawn.
  EXPECT_EQ(list->ItemCount(), 1);
  EXPECT_EQ(list->ItemText(row, 0), u"");
  const QImage picture = list->viewport()->grab().toImage();
  EXPECT_EQ(InkSpan(picture, picture.rect()), std::make_pair(-1, -1));

  // The next sheet's columns come in anew.
  EXPECT_EQ(list->InsertColumn(5, u"Province", 108), 0);
  // Index 1 is the end of the list now, since the insertion at 5 before it was brought back to 0,
  // the only place in an empty list.
  EXPECT_EQ(list->InsertColumn(1, u"GST", 58, ColumnAlignment::Right), 1);
  EXPECT_EQ(list->ColumnCount(), 2);
  EXPECT_EQ(list->ColumnTitle(0), u"Province");
  EXPECT_EQ(list->ColumnWidth(0), 108);
  // The row that outlived its columns takes texts in the new ones.
  list->SetItemText(row, 0, u"Alberta");
  list->SetItemText(row, 1, u"5%");
  EXPECT_EQ(list->ItemText(row, 1), u"5%");
}

TEST_F(ListColumns, CellsAndHeadingsFollowTheirColumnsAlignment) {
  // Widths of 80, 70 and 70 put the columns at x = 0, 80 and 150, ending at 220; the bands
  // measured below are built from these numbers.
  list->InsertColumn(0, u"Ab", 80, ColumnAlignment::Left);
  list->InsertColumn(1, u"Ab", 70, ColumnAlignment::Right);
  list->InsertColumn(2, u"Ab", 70, ColumnAlignment::Center);
  const int row = list->InsertItem(0, u"12");
  list->SetItemText(row, 1, u"12");
  list->SetItemText(row, 2, u"12");
  list->SetHeadingsShown(true);
  // Lets the change of headings take effect before anything is measured or grabbed.
  driver.Pump();
  ASSERT_TRUE(list->HeadingsShown());

  const QImage cells = list->viewport()->grab().toImage();
  const QRect band = list->ItemRect(row);
  const auto [leftFirst, leftLast] = InkSpan(cells, QRect(0, band.top(), 80, band.height()));
  const auto [rightFirst, rightLast] = InkSpan(cells, QRect(80, band.top(), 70, band.height()));
  const auto [centreFirst, centreLast] = InkSpan(cells, QRect(150, band.top(), 70, band.height()));
  // Two pixels of margin inside the column on the side the text keeps to.
  EXPECT_GE(leftFirst, 2);
  EXPECT_LE(leftFirst, 4);
  // The second column's last pixel is 149. Two pixels of margin leave 147 as the furthest the text
  // may reach, and 145 is the least accepted, as glyphs may not fill their own width.
  EXPECT_LE(rightLast, 150 - 2 - 1);
  EXPECT_GE(rightLast, 150 - 2 - 3);
  // The third column's middle is 150 + 70 / 2 = 185.
  EXPECT_NEAR((centreFirst + centreLast) / 2.0, 185, 2.5);

  const QImage headings = list->header()->grab().toImage();
  // Leaves out the top and bottom two pixel rows, so that dark lines along the header's edges
  // would not count as text.
  const QRect strip = headings.rect().adjusted(0, 2, 0, -2);
  const auto [headLeft, headLeftEnd] = InkSpan(headings, strip.intersected(QRect(0, 0, 80, strip.bottom() + 1)));
  const auto [headRight, headRightEnd] = InkSpan(headings, strip.intersected(QRect(80, 0, 70, strip.bottom() + 1)));
  const auto [headCentre, headCentreEnd] = InkSpan(headings, strip.intersected(QRect(150, 0, 70, strip.bottom() + 1)));
  // Headings are held to looser bounds than cells: the left one must end within its column's left
  // half (below 40), and the right one must start past its column's middle (80 + 35 = 115).
  EXPECT_LT(headLeftEnd, 40);
  EXPECT_GT(headRight, 115);
  EXPECT_NEAR((headCentre + headCentreEnd) / 2.0, 185, 3);
}

TEST_F(ListColumns, EvenRowsAreShadedAcrossTheWholeWidthBeyondTheLastColumn) {
  const QColor blue(207, 217, 246);
  list->InsertColumn(0, u"", 80);
  list->InsertColumn(1, u"", 60);
  for (int row = 0; row < 6; ++row) list->InsertItem(row, u"x");
  list->SetEvenRowShade(blue);
  // Row 2 is both shaded and selected, which shows the highlight winning inside the columns and
  // the shade remaining beyond them.
  list->SetSelection(2);
  const QImage picture = list->viewport()->grab().toImage();
  const int beyond = list->viewport()->width() - 2;
  // The columns end at 80 + 60 = 140; without space to their right the third sample would say
  // nothing about the area past them.
  ASSERT_GT(beyond, 140);  // right of the last column
  const QColor white = SysColor(SystemColor::Window);
  const QColor highlight = SysColor(SystemColor::Highlight);
  // Rows count from 0, so the shaded ones are 0, 2 and 4.
  const QColor inColumns[] = {blue, white, highlight, white, blue, white};
  const QColor pastColumns[] = {blue, white, blue, white, blue, white};
  for (int row = 0; row < 6; ++row) {
    const int y = list->ItemRect(row).center().y();
    // x = 1 lies in the margin before the text, and x = 120 in the second column, whose cells are
    // empty, so neither sample hits a glyph.
    EXPECT_EQ(picture.pixelColor(1, y), inColumns[row]) << row;
    EXPECT_EQ(picture.pixelColor(120, y), inColumns[row]) << row;
    EXPECT_EQ(picture.pixelColor(beyond, y), pastColumns[row]) << row;
  }
  // Below the rows the list is its window colour.
  EXPECT_EQ(picture.pixelColor(beyond, list->ItemRect(5).bottom() + 3), white);

  // An invalid colour turns the shading off, and row 0 goes back to the window colour.
  list->SetEvenRowShade(QColor());
  const QImage plain = list->viewport()->grab().toImage();
  EXPECT_EQ(plain.pixelColor(beyond, list->ItemRect(0).center().y()), white);
}

}  // namespace
}  // namespace mx::platform
