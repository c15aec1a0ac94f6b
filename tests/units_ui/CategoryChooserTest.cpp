// The category chooser: the twenty names in alphabetical order, each row with its id.

#include "UnitsUiFixture.h"

#include "units/UnitTables.h"
#include "units/ui/CategoryChooser.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"

#include <algorithm>
#include <vector>

namespace mx::units {
namespace {

class Chooser : public test::UnitsUiTest {};

TEST_F(Chooser, ShowsTheTwentyNamesAlphabeticallyWithTheirIdsAndTheCurrentOneSelected) {
  CategoryChooser chooser(test::kLength);
  driver().Open(chooser);
  platform::ListViewControl* list = chooser.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ItemCount(), kCategoryCount);
  std::vector<std::u16string> names;
  for (int row = 0; row < list->ItemCount(); ++row) {
    names.push_back(list->ItemText(row));
    EXPECT_EQ(list->ItemText(row), CategoryName(static_cast<int>(list->ItemData(row)))) << row;
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.front(), u"Acceleration");
  EXPECT_EQ(names.back(), u"Volume");
  ASSERT_GE(list->SelectedIndex(), 0);
  EXPECT_EQ(list->ItemData(list->SelectedIndex()), test::kLength);
  EXPECT_TRUE(list->IsRowVisible(list->SelectedIndex()));
  EXPECT_EQ(chooser.WindowText(), u"Mensurix");
  EXPECT_EQ(list->geometry().top(), chooser.TitleBandHeight());
  EXPECT_EQ(list->geometry().bottom(), chooser.ClientSize().height() - 1);
  ASSERT_NE(chooser.Bar(), nullptr);
  EXPECT_TRUE(chooser.Bar()->IsEmpty());
  chooser.Close();
}

TEST_F(Chooser, ATapOnARowOrEnterChoosesItAndATapOnNoRowDoesNothing) {
  MakeDriver({.screen = QSize(240, 800)});  // room below the twenty rows
  {
    CategoryChooser chooser(0);
    driver().Open(chooser);
    driver().TapRow(res::kControlList, 0);
    EXPECT_TRUE(chooser.HasEnded());
    EXPECT_EQ(chooser.Choice(), 18);  // Acceleration
    chooser.Close();
  }
  {
    CategoryChooser chooser(3);
    driver().Open(chooser);
    driver().TapBelowRows(res::kControlList);
    EXPECT_FALSE(chooser.HasEnded());
    EXPECT_EQ(chooser.Choice(), 3);
    // OK with no row selected chooses the first category.
    driver().PressOk();
    EXPECT_TRUE(chooser.HasEnded());
    EXPECT_EQ(chooser.Choice(), 0);
    chooser.Close();
  }
  {
    CategoryChooser chooser(14);
    driver().Open(chooser);
    driver().PressKey(Qt::Key_Return);
    EXPECT_TRUE(chooser.HasEnded());
    EXPECT_EQ(chooser.Choice(), 14);
    chooser.Close();
  }
}

TEST_F(Chooser, OnResizeTheListTakesTheWidthAndTheRestOfTheHeightWithTheSelectionInView) {
  CategoryChooser chooser(19);  // Angle, near the top
  driver().Open(chooser);
  platform::ListViewControl* list = chooser.List(res::kControlList);
  const int top = list->geometry().top();
  driver().Resize(QSize(320, 200));
  EXPECT_EQ(list->geometry(), QRect(0, top, chooser.ClientSize().width(), chooser.ClientSize().height() - top));
  EXPECT_EQ(list->ColumnWidth(0), list->viewport()->width());
  EXPECT_TRUE(list->IsRowVisible(list->SelectedIndex()));
  chooser.Close();
}

// Opened again, a chooser makes its list anew; the resize that comes with showing it again on
// a turned screen must reach the new list, never the one destroyed with the old controls.
TEST_F(Chooser, OpenedAgainOnATurnedScreenItLaysOutItsNewList) {
  CategoryChooser chooser(test::kLength);
  driver().Open(chooser);
  chooser.Close();
  driver().Resize(QSize(320, 240));
  driver().Open(chooser);
  platform::ListViewControl* list = chooser.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ItemCount(), kCategoryCount);
  // Below the 24-pixel title band, the rest of the 320 x 188 page between the bars.
  EXPECT_EQ(list->geometry(), QRect(0, 24, 320, 164));
  ASSERT_GE(list->SelectedIndex(), 0);
  EXPECT_EQ(list->ItemData(list->SelectedIndex()), test::kLength);
  EXPECT_TRUE(list->IsRowVisible(list->SelectedIndex()));
  chooser.Close();
}

}  // namespace
}  // namespace mx::units
