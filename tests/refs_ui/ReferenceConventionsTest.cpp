// What every reference screen shares, shown on the dialing codes screen: the letter index bar
// and its jump, the shaded rows, the layout on resize and the help request passed up.

#include "RefsUiFixture.h"

#include "refs/ui/DialingCodesScreen.h"

#include "screenparts/StandardScreen.h"
#include "platform/qt/SystemMetrics.h"
#include "screenparts/SharedIds.h"

#include <QTest>

namespace mx::refs {
namespace {

using platform::ListViewControl;

class ReferenceConventions : public test::ReferenceScreenTest {
 protected:
  // A tap on a cell of the open screen's letter bar, as the user makes it.
  void TapCell(DialingCodesScreen& screen, int cell) {
    const QRect bar = screen.LetterBar()->geometry();
    const int width = bar.width() / 9;
    driver().TapAt(QPoint(bar.left() + cell * width + width / 2, bar.center().y()));
  }
  std::u16string Selected(DialingCodesScreen& screen) {
    const int row = screen.ListView()->SelectedIndex();
    return row < 0 ? u"(none)" : screen.ListView()->ItemText(row);
  }
  int RowOf(DialingCodesScreen& screen, std::u16string_view name) {
    return screen.ListView()->FindItem(-1, {.match = platform::ListFind::Match::Exact, .text = name});
  }
  // Countries.dat of these names, each with the code 1.
  void WriteCountries(std::initializer_list<std::u16string_view> names) {
    std::u16string text;
    for (std::u16string_view name : names) {
      text += name;
      text += std::u16string(41 - name.size(), u' ') + u"1\r\n";
    }
    WriteUtf16File("Countries.dat", text);
  }
};

TEST_F(ReferenceConventions, TapsOnACellStepThroughItsLettersFromTheSelectedRowsLetter) {
  DialingCodesScreen screen;
  driver().Open(screen);
  screen.ListView()->SetSelection(RowOf(screen, u"Cuba"));
  std::vector<std::u16string> reached;
  for (int tap = 0; tap < 4; ++tap) {
    TapCell(screen, 1);  // "cde"
    reached.push_back(Selected(screen));
  }
  EXPECT_EQ(reached, (std::vector<std::u16string>{u"Denmark", u"Ecuador", u"Cabo Verde", u"Denmark"}));
  EXPECT_TRUE(screen.ListView()->hasFocus());
  EXPECT_TRUE(screen.ListView()->IsRowVisible(screen.ListView()->SelectedIndex()));
  screen.Close();
}

TEST_F(ReferenceConventions, TheFirstCellTriesTheDigitsInOrderThenAAndBWithNothingSelected) {
  WriteCountries({u"Bravo", u"1st Street", u"alpha", u"0 Zero", u"Beta"});
  DialingCodesScreen screen;
  driver().Open(screen);
  driver().TapBelowRows(res::kControlList);
  ASSERT_EQ(Selected(screen), u"(none)");
  std::vector<std::u16string> reached;
  for (int tap = 0; tap < 5; ++tap) {
    TapCell(screen, 0);  // "#ab"
    reached.push_back(Selected(screen));
  }
  EXPECT_EQ(reached, (std::vector<std::u16string>{u"0 Zero", u"1st Street", u"alpha", u"Bravo", u"0 Zero"}));

  // A cell none of whose letters begins a row keeps the selection and focuses the list.
  driver().Focus(res::kControlList);
  screen.ListView()->clearFocus();
  TapCell(screen, 8);  // "xyz"
  EXPECT_EQ(Selected(screen), u"0 Zero");
  EXPECT_TRUE(screen.ListView()->hasFocus());
  screen.Close();
}

TEST_F(ReferenceConventions, TheBarIgnoresTapsWhileNarrowerThanNineCellsAndTapsThatLeaveIt) {
  DialingCodesScreen screen;
  driver().Open(screen);
  LetterIndexBar& bar = *screen.LetterBar();
  const int top = bar.y();
  ASSERT_EQ(Selected(screen), u"Afghanistan");

  // Pressed on "cde", released left of the bar.
  QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(40, 8));
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(-3, 8));
  // Released on the bar without a press there.
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(40, 8));
  driver().Pump();
  EXPECT_EQ(Selected(screen), u"Afghanistan");

  // Eight pixels wide: cells of no width, nothing painted and no tap answered.
  bar.setGeometry(0, top, 8, 16);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(4, 8));
  driver().Pump();
  EXPECT_EQ(Selected(screen), u"Afghanistan");
  const QImage narrow = bar.grab().toImage();
  for (int x = 0; x < narrow.width(); ++x) {
    for (int y = 0; y < narrow.height(); ++y) ASSERT_EQ(narrow.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
  }

  // Nine pixels: one-pixel cells, the rule on top painted, and a tap on the last pixel is "xyz".
  bar.setGeometry(0, top, 9, 16);
  EXPECT_EQ(bar.grab().toImage().pixelColor(4, 0), QColor(Qt::black));
  screen.ListView()->SetSelection(RowOf(screen, u"Yemen"));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 8));
  driver().Pump();
  EXPECT_EQ(Selected(screen), u"Zambia");
  screen.Close();
}

TEST_F(ReferenceConventions, EvenRowsAreShadedAcrossTheWholeWidthBeyondTheLastColumn) {
  WriteCountries({u"Albania", u"Belgium", u"Chile", u"Denmark", u"Egypt", u"France"});
  DialingCodesScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  driver().TapBelowRows(res::kControlList);
  ASSERT_EQ(list.SelectedIndex(), -1);
  ASSERT_EQ(ColumnWidths(list), (std::vector<int>{187, 40}));
  const QImage rows = list.viewport()->grab().toImage();
  ASSERT_GT(rows.width(), 187 + 40 + 4) << "no room beyond the last column";
  const QColor shade(207, 217, 246);
  for (int row = 0; row < 6; ++row) {
    const QRect rect = list.ItemRect(row);
    const QColor expected = row % 2 == 0 ? shade : platform::SysColor(platform::SystemColor::Window);
    // Clear of the texts and of the focus row's dotted frame.
    for (const int x : {1, 150, 230, rows.width() - 2}) {
      EXPECT_EQ(rows.pixelColor(x, rect.center().y()), expected) << "row " << row << " at x " << x;
    }
  }
  screen.Close();
}

TEST_F(ReferenceConventions, AResizeLaysTheListAndTheBarOutAgainWithTheSelectionInView) {
  DialingCodesScreen screen;
  driver().Open(screen);
  screen.ListView()->SelectItem(200);
  driver().Resize(QSize(320, 240));
  const QSize client = screen.ClientSize();
  EXPECT_EQ(client.width(), 320);
  EXPECT_EQ(screen.ListView()->geometry(), QRect(0, 0, 320, client.height() - 16));
  EXPECT_EQ(screen.LetterBar()->geometry(), QRect(0, client.height() - 16, 320, 16));
  EXPECT_EQ(ColumnWidths(*screen.ListView()), (std::vector<int>{320 - 13 - 40, 40}));
  EXPECT_TRUE(screen.ListView()->IsRowVisible(200));
  screen.Close();
}

TEST_F(ReferenceConventions, DensityScalesTheColumnsAndTheBar) {
  Restart({.dpi = 192});
  DialingCodesScreen screen;
  driver().Open(screen);
  const QSize client = screen.ClientSize();
  EXPECT_EQ(ColumnWidths(*screen.ListView()), (std::vector<int>{480 - 26 - 80, 80}));
  EXPECT_EQ(screen.LetterBar()->geometry(), QRect(0, client.height() - 32, 480, 32));
  screen.Close();
}

// A page below the screen that notes the help requests reaching it.
class HelpCatcher : public platform::Page {
 public:
  HelpCatcher() : Page(res::kDialogList) {}
  int helpRequests = 0;
  MX_MESSAGE_MAP(HelpCatcher, platform::Page)
  void OnHelp(platform::Message&) { ++helpRequests; }
};

std::span<const platform::MessageEntry<HelpCatcher>> HelpCatcher::Messages() {
  static constexpr platform::MessageEntry<HelpCatcher> kMessages[] = {
      platform::OnMessage(platform::WM_HELP, &HelpCatcher::OnHelp)};
  return kMessages;
}

// A screen without a section of its own (the find dialog, the currency picker) passes F1 to the
// screen below, whose section is the one.
TEST_F(ReferenceConventions, AScreenWithoutAnAnchorPassesTheHelpRequestUp) {
  HelpCatcher below;
  driver().Open(below);
  StandardScreen screen(res::kDialogList);
  driver().Open(screen);
  driver().PressKey(Qt::Key_F1);
  EXPECT_EQ(below.helpRequests, 1);
  EXPECT_TRUE(driver().shellOpener.opened.empty());
  screen.Close();
  below.Close();
}

}  // namespace
}  // namespace mx::refs
