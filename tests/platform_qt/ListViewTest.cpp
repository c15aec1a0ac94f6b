/*
 * Checks a sorted, single-selection list view: where rows land, how taps, keys and calls move the
 * selection and scroll the view, and how rows are sized and painted. The fixture opens a page with
 * the list and gives it one column. Input goes through the driver, and the page's message map
 * turns the list's click and return notifications into records that the tests read beside the
 * list's own state.
 */
#include "ScreenDriver.h"
#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kSorted[] = {
    {1018, res::ControlKind::ListView, 0, 0, 160, 150, u"",
     res::kNoHeader | res::kSingleSelection | res::kShowSelectionAlways | res::kSortAscending},
};
constexpr res::DialogTemplate kDialog{901, u"List", u"Tahoma", 8, 160, 150, kSorted};

class ListPage : public Page {
 public:
  ListPage() : Page(kDialog) {}
  // The row of each click in order, with -1 for a click that hit no row.
  std::vector<int> clicks;
  int returns = 0;
  MX_MESSAGE_MAP(ListPage, Page)
  void OnClick(Message& m) { clicks.push_back(m.Data<ListNotify>()->item); }
  void OnReturn(Message&) { ++returns; }
};

std::span<const MessageEntry<ListPage>> ListPage::Messages() {
  static constexpr MessageEntry<ListPage> kMessages[] = {
      OnNotify(1018, NM_CLICK, &ListPage::OnClick),
      OnNotify(1018, NM_RETURN, &ListPage::OnReturn),
  };
  return kMessages;
}

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Open(page);
    list = page.List(1018);
    // One column as wide as the list without its scroll bar, as the screens insert it.
    list->InsertColumn(0, u"", list->width() - VerticalScrollBarWidth());
  }
  test::ScreenDriver driver;
  ListPage page;
  ListViewControl* list = nullptr;
};

TEST_F(ListViewTest, SortedRowsKeepTheirItemData) {
  const char16_t* names[] = {u"Length", u"angle", u"Mass", u"Area", u"Temperature"};
  // In a sorted list the index passed in doesn't decide the place, so the data must be set on the
  // row InsertItem returns: "angle" is inserted with i = 1 but lands in row 0.
  for (int i = 0; i < 5; ++i) list->SetItemData(list->InsertItem(i, names[i]), i);
  const std::u16string order[] = {u"angle", u"Area", u"Length", u"Mass", u"Temperature"};
  // Each value is the name's index in the insertion order, so it shows that data moved along with
  // its text.
  const LParam data[] = {1, 3, 0, 2, 4};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(list->ItemText(row), order[row]);
    EXPECT_EQ(list->ItemData(row), data[row]);
  }
  // Unsorted, the index counts again: "Zeta" goes in at 0, and 99 is brought back to the end,
  // which is 6 after the six rows present.
  list->SetSorted(false);
  EXPECT_EQ(list->InsertItem(0, u"Zeta"), 0);
  EXPECT_EQ(list->InsertItem(99, u"Alpha"), 6);
}

TEST_F(ListViewTest, ATapOnARowSelectsItAndOnNoRowClearsTheSelection) {
  for (int i = 0; i < 3; ++i) list->InsertItem(i, std::u16string(1, static_cast<char16_t>(u'a' + i)));
  driver.TapRow(1018, 1);
  EXPECT_EQ(list->SelectedIndex(), 1);
  EXPECT_EQ(list->FocusedIndex(), 1);
  driver.TapBelowRows(1018);
  EXPECT_EQ(list->SelectedIndex(), -1);
  // A tap below the rows is notified as well, with -1 as its item.
  EXPECT_EQ(page.clicks, (std::vector<int>{1, -1}));
  // Return is notified even though no row is selected any more.
  driver.PressKey(Qt::Key_Return);
  EXPECT_EQ(page.returns, 1);
}

TEST_F(ListViewTest, SelectItemScrollsIntoViewAndOutsideClears) {
  // The 40 letters run from "A" past "Z" into lower case, so a sort that ignores case would mix
  // them; unsorted, row i holds the i-th text.
  list->SetSorted(false);
  for (int i = 0; i < 40; ++i) list->InsertItem(i, u"row " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  list->SelectItem(35);
  driver.Pump();
  EXPECT_EQ(list->SelectedIndex(), 35);
  EXPECT_TRUE(list->IsRowVisible(35));
  EXPECT_FALSE(list->IsRowVisible(0));
  // Selecting without scrolling leaves the view where it is.
  list->SetSelection(0);
  EXPECT_EQ(list->SelectedIndex(), 0);
  EXPECT_FALSE(list->IsRowVisible(0));
  // Rows are 0 to 39, so 40 is just outside and clears the selection instead of stopping at the
  // last row.
  list->SelectItem(40);
  EXPECT_EQ(list->SelectedIndex(), -1);
  // Keyboard moves keep the focused row in view.
  list->SelectItem(35);
  driver.Focus(1018);
  // Four steps down from row 35 end on 39, the last row.
  for (int i = 0; i < 4; ++i) driver.PressKey(Qt::Key_Down);
  EXPECT_EQ(list->SelectedIndex(), 39);
  EXPECT_TRUE(list->IsRowVisible(39));
}

TEST_F(ListViewTest, ImageListSetsTheRowHeightAndPaintersPaintRows) {
  // The image list holds no pictures; its size alone sets the row height.
  list->SetImageList(ImageList{.size = QSize(SmallIconSize(), SmallIconSize() + 2 * ScaledY(4)), .images = {}});
  EXPECT_EQ(list->RowHeight(), 24);
  list->InsertItem(0, u"first");
  list->InsertItem(1, u"second");
  list->SelectItem(1);
  std::vector<std::pair<int, bool>> painted;
  list->SetRowPainter([&](QPainter& painter, const ListRowPaint& row) {
    painted.emplace_back(row.row, row.selected);
    painter.fillRect(row.rect, row.selected ? Qt::red : Qt::green);
    return true;
  });
  const QImage picture = driver.Grab();
  // Looks for the entries rather than comparing the whole record, so it doesn't matter if a row is
  // painted more than once.
  EXPECT_NE(std::find(painted.begin(), painted.end(), std::make_pair(1, true)), painted.end());
  EXPECT_NE(std::find(painted.begin(), painted.end(), std::make_pair(0, false)), painted.end());
  // Item rectangles are in the viewport's coordinates, whereas the picture is of the whole device,
  // so the point has to be mapped before its pixel is read.
  const QPoint second = list->viewport()->mapTo(&driver.device(), list->ItemRect(1).center());
  EXPECT_EQ(picture.pixelColor(second), QColor(Qt::red));
  EXPECT_EQ(list->ItemRect(1).height(), 24);
}

}  // namespace
}  // namespace mx::platform
