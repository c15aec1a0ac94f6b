#include "ScreenFixture.h"

#include "screenparts/GradientList.h"
#include "screenparts/OptionsScreen.h"
#include "app/logic/HomeIconSize.h"
#include "app/screens/HomeScreen.h"
#include "app/screens/ListScreens.h"
#include "calc/ui/TipScreen.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "app/screens/AppIds.h"
#include "screenparts/SharedIds.h"

#include <QScrollBar>

#include <algorithm>
#include <numeric>

#include <string>
#include <vector>

namespace mx {
namespace {

using platform::ListViewControl;
using test::ScreenTest;

std::vector<std::string> RowTexts(const ListViewControl& list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.ItemCount(); ++row) {
    texts.push_back(platform::ToQString(list.ItemText(row)).toStdString());
  }
  return texts;
}

std::vector<int> RowData(const ListViewControl& list) {
  std::vector<int> data;
  for (int row = 0; row < list.ItemCount(); ++row) data.push_back(static_cast<int>(list.ItemData(row)));
  return data;
}

class ListScreens : public ScreenTest {};

TEST_F(ListScreens, HomeShowsItsEightEntriesInTableOrderWithTheFirstSelected) {
  HomeScreen home;
  driver().Open(home);
  ListViewControl* list = home.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(RowTexts(*list),
            (std::vector<std::string>{"Unit conversion", "Currency conversion", "References",
                                      "Calculations", "Tip calculator", "Package comparison",
                                      "Options", "About"}));
  for (int row = 0; row < list->ItemCount(); ++row) EXPECT_EQ(list->ItemImage(row), row);
  EXPECT_EQ(list->SelectedIndex(), 0);
  EXPECT_FALSE(list->IsSorted());
  EXPECT_EQ(home.WindowText(), u"Mensurix");
  EXPECT_EQ(list->geometry(), QRect(QPoint(0, 0), home.ClientSize()));
  home.Close();
}

TEST_F(ListScreens, ReferencesAreAlphabeticalWithTheMiddleRowSelected) {
  ReferencesListScreen screen;
  driver().Open(screen);
  ListViewControl* list = screen.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(RowTexts(*list),
            (std::vector<std::string>{
                "American wire gauge sizes", "City area codes", "Clothing care labels",
                "Clothing sizes", "Cooking units", "Country card", "Country/Region codes",
                "Digital display standards", "HDTV systems and DVD regions",
                "International dialing codes", "Names of large numbers", "Sales tax/VAT rates",
                "Wedding anniversary gifts", "World voltages and sockets",
                "Worldwide emergency numbers"}));
  EXPECT_EQ(RowData(*list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})) << "the table's order";
  EXPECT_EQ(list->SelectedIndex(), 7);
  EXPECT_EQ(screen.WindowText(), u"References");
  // Below the title band, to the bottom of the page.
  EXPECT_EQ(list->geometry().top(), screen.TitleBandHeight());
  EXPECT_EQ(list->geometry().bottom(), screen.ClientSize().height() - 1);
  screen.Close();
}

// A list opened on a landscape screen and turned to portrait fits the narrower screen: its one
// column follows the visible width and it never scrolls sideways.
TEST_F(ListScreens, AListOpenedInLandscapeFitsTheScreenTurnedToPortrait) {
  MakeDriver({.screen = QSize(320, 240)});
  ReferencesListScreen screen;
  driver().Open(screen);
  ListViewControl* list = screen.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  driver().device().Turn();
  driver().Pump();
  EXPECT_EQ(list->width(), 240);
  EXPECT_EQ(list->ColumnWidth(0), list->viewport()->width());
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";
  driver().device().Turn();
  driver().Pump();
  EXPECT_EQ(list->ColumnWidth(0), list->viewport()->width());
  screen.Close();
}

// A calculator added to the program adds its row to these without changing this test.
TEST_F(ListScreens, CalculationsAreAlphabeticalWithTheMiddleRowSelected) {
  CalculationsListScreen screen;
  driver().Open(screen);
  ListViewControl* list = screen.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  const std::vector<std::string> fifteen = {
      "Add/Subtract days", "Amateur vertical antenna", "Area/Volume", "Body mass index",
      "Circle related", "Days between dates", "Decimal/Sexagesimal", "Electrical units",
      "Euro fixed rate conversion", "File transfer time", "Humidex",
      "Number base conversion", "Package comparison", "Tip calculator", "Windchill"};
  const std::vector<std::string> shown = RowTexts(*list);
  EXPECT_GE(shown.size(), fifteen.size());
  auto next = shown.begin();
  for (const std::string& title : fifteen) {
    next = std::find(next, shown.end(), title);
    EXPECT_NE(next, shown.end()) << title << ": missing, or out of alphabetical order";
  }
  std::vector<int> tableOrder(shown.size());
  std::iota(tableOrder.begin(), tableOrder.end(), 0);
  EXPECT_EQ(RowData(*list), tableOrder) << "the table's order";
  const int middle = list->ItemCount() / 2;
  EXPECT_EQ(list->SelectedIndex(), middle);
  EXPECT_TRUE(list->IsRowVisible(middle));
  EXPECT_EQ(screen.WindowText(), u"Calculations");
  screen.Close();
}

// A list of three rows, out of alphabetical order, that records which of them it opens.
std::vector<int> g_launched;
template <int index>
void RecordLaunch() {
  g_launched.push_back(index);
}
constexpr EntryRow kThreeRows[] = {
    {u"International dialing codes", 502, &RecordLaunch<0>},
    {u"City area codes", 502, &RecordLaunch<1>},
    {u"Worldwide emergency numbers", 502, &RecordLaunch<2>},
};
constexpr EntryListKind kThreeEntries{res::kStringReferencesTitle, [] { return std::span<const EntryRow>(kThreeRows); },
                                      u"#references"};

TEST_F(ListScreens, ATapOnARowHandsItsIndexOnAndATapBelowTheRowsDoesNothing) {
  g_launched.clear();
  EntryListScreen screen(kThreeEntries);
  driver().Open(screen);
  ListViewControl* list = screen.List(res::kControlList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(RowTexts(*list), (std::vector<std::string>{"City area codes", "International dialing codes",
                                                        "Worldwide emergency numbers"}));
  driver().TapRow(res::kControlList, 0);
  EXPECT_EQ(g_launched, std::vector<int>{1});

  driver().TapBelowRows(res::kControlList);
  EXPECT_EQ(g_launched, std::vector<int>{1}) << "a tap on no row opened something";
  EXPECT_EQ(list->SelectedIndex(), -1);

  // Enter with no row selected reads as index 0.
  list->setFocus();
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(g_launched, (std::vector<int>{1, 0}));
  list->SetSelection(2);
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(g_launched, (std::vector<int>{1, 0, 2}));
  screen.Close();
}

TEST_F(ListScreens, HomeOpensTheTappedEntryAndNothingForATapBelowItsRows) {
  MakeDriver({.dpi = 96, .screen = QSize(240, 480)});
  HomeScreen home;
  driver().Open(home);
  ListViewControl* list = home.List(res::kControlList);
  ASSERT_NE(list, nullptr);

  int opened = 0;
  driver().ExpectModal([&](platform::Page& page) {
    ++opened;
    EXPECT_NE(dynamic_cast<OptionsScreen*>(&page), nullptr);
    page.EndDialog(platform::IDOK);
  });
  driver().TapRow(res::kControlList, 6);
  EXPECT_EQ(opened, 1);

  // A modal page nobody expects fails the test.
  driver().TapBelowRows(res::kControlList);
  EXPECT_EQ(list->SelectedIndex(), -1);
  // "Currency conversion" opens the currency screen, which finds no rates file here, says so and
  // ends.
  driver().messageBoxes.Answer(platform::IDOK);
  driver().TapRow(res::kControlList, 1);
  ASSERT_EQ(driver().messageBoxes.shown.size(), 1u);
  EXPECT_TRUE(driver().messageBoxes.shown[0].text.starts_with(u"The currency exchange rate file does not exist."))
      << platform::ToQString(driver().messageBoxes.shown[0].text).toStdString();
  EXPECT_EQ(&driver().Top(), &home);
  home.Close();
}

// A screen whose own title is the program's name is read by the row that opened it, and so is
// the window while it is shown; a row whose screen does not open leaves its name to no other.
TEST_F(ListScreens, AScreenOpenedFromARowIsReadByTheRowsTitle) {
  HomeScreen home;
  driver().Open(home);
  driver().ExpectModal([&](platform::Page& page) {
    EXPECT_EQ(page.WindowText(), u"Mensurix");
    EXPECT_EQ(page.SpokenTitle(), QStringLiteral("Tip calculator"));
    EXPECT_EQ(driver().device().accessibleName(), QStringLiteral("Tip calculator"));
    page.EndDialog(platform::IDOK);
  });
  driver().TapRow(res::kControlList, 4);
  EXPECT_EQ(driver().device().accessibleName(), QStringLiteral("Mensurix"));
  // The unit screen's caption is none: its title is the category's tab.
  driver().ExpectModal([&](platform::Page& page) {
    EXPECT_EQ(page.SpokenTitle(), QStringLiteral("Unit conversion"));
    page.EndDialog(platform::IDOK);
  });
  driver().TapRow(res::kControlList, 0);

  driver().messageBoxes.Answer(platform::IDOK);
  driver().TapRow(res::kControlList, 1);  // no rates file: the currency screen does not open
  calc::TipScreen tip;
  driver().Open(tip);
  EXPECT_EQ(tip.SpokenTitle(), QStringLiteral("Mensurix"));
  tip.Close();
  home.Close();
}

TEST_F(ListScreens, HomeIconSizeFollowsTheDensity) {
  struct Row {
    int dpi;
    int size;
  };
  for (const Row& row : {Row{96, 24}, Row{128, 32}, Row{131, 32}, Row{192, 48}, Row{144, 36}, Row{120, 30}}) {
    EXPECT_EQ(HomeIconSize(row.dpi), row.size) << row.dpi << " dpi";
  }
  MakeDriver({.dpi = 192});
  HomeScreen home;
  driver().Open(home);
  EXPECT_EQ(home.IconSize(), 48);
  // Not themed: rows are taller than the icons by scaled(4) above and below.
  EXPECT_EQ(home.List(res::kControlList)->RowHeight(), 48 + 2 * 8);
  home.Close();
}

// The look of a row, read back from what the list shows.
class RowLooks : public ScreenTest {
 protected:
  QImage ShowReferences(ReferencesListScreen& screen) {
    driver().Open(screen);
    return screen.List(res::kControlList)->viewport()->grab().toImage();
  }
};

bool Near(QColor a, QColor b, int tolerance = 4) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(RowLooks, UnthemedSelectedRowHasTheOrangeFrameAndGradient) {
  ReferencesListScreen screen;
  const QImage image = ShowReferences(screen);
  ListViewControl* list = screen.List(res::kControlList);
  EXPECT_EQ(list->RowHeight(), platform::SmallIconSize() + 2 * 4);
  const QRect row = list->ItemRect(list->SelectedIndex());
  ASSERT_FALSE(row.isEmpty());
  EXPECT_EQ(image.pixelColor(row.left(), row.top()), GradientList::kSelectedFrame);
  EXPECT_EQ(image.pixelColor(row.right(), row.bottom()), GradientList::kSelectedFrame);
  // One pixel inside: at 96 dpi there is one frame only, then the gradient from top to bottom.
  EXPECT_TRUE(Near(image.pixelColor(row.left() + 1, row.top() + 1), GradientList::kGradientTop))
      << image.pixelColor(row.left() + 1, row.top() + 1).name().toStdString();
  EXPECT_TRUE(Near(image.pixelColor(row.left() + 1, row.bottom() - 1), GradientList::kGradientBottom))
      << image.pixelColor(row.left() + 1, row.bottom() - 1).name().toStdString();
  // Other rows on the window colour.
  const QRect other = list->ItemRect(0);
  EXPECT_EQ(image.pixelColor(other.left() + 1, other.top() + 1),
            platform::SysColor(platform::SystemColor::Window));
  screen.Close();
}

TEST_F(RowLooks, AtTwiceTheDensityTheFrameIsDrawnTwice) {
  MakeDriver({.dpi = 192});
  ReferencesListScreen screen;
  const QImage image = ShowReferences(screen);
  ListViewControl* list = screen.List(res::kControlList);
  const QRect row = list->ItemRect(list->SelectedIndex());
  EXPECT_EQ(image.pixelColor(row.left(), row.top()), GradientList::kSelectedFrame);
  EXPECT_EQ(image.pixelColor(row.left() + 1, row.top() + 1), GradientList::kSelectedFrame);
  EXPECT_EQ(image.pixelColor(row.right() - 1, row.bottom() - 1), GradientList::kSelectedFrame);
  EXPECT_TRUE(Near(image.pixelColor(row.left() + 2, row.top() + 2), GradientList::kGradientTop));
  screen.Close();
}

TEST_F(RowLooks, ThemedListsPaintThemselves) {
  SetThemed(true);
  ReferencesListScreen screen;
  const QImage image = ShowReferences(screen);
  ListViewControl* list = screen.List(res::kControlList);
  EXPECT_TRUE(list->ExtendedStyle() & ListViewControl::kThemed);
  const QRect row = list->ItemRect(list->SelectedIndex());
  EXPECT_EQ(image.pixelColor(row.left() + 1, row.top() + 1),
            platform::SysColor(platform::SystemColor::Highlight));
  screen.Close();

  HomeScreen home;
  driver().Open(home);
  // Themed: the list shows the icons itself.
  EXPECT_EQ(home.List(res::kControlList)->Images().images.size(), 8u);
  home.Close();
}

}  // namespace
}  // namespace mx
