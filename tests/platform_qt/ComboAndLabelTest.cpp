#include "RedInk.h"
#include "ScreenDriver.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLocale>
#include <QTest>

#include <string>
#include <vector>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kControls[] = {
    {1110, res::ControlKind::Label, 2, 1, 155, 17,
     u"GSM Worldwide\t\tEmergency\t112\r\nSatellite Worldwide\tEmergency\t767"},
    {1017, res::ControlKind::ComboDropDownList, 2, 18, 155, 126, u"", res::kSortAscending},
    {1016, res::ControlKind::ComboDropDownList, 2, 40, 155, 126, u""},
};
constexpr res::DialogTemplate kDialog{904, u"Mensurix", u"Tahoma", 8, 160, 159, kControls};

class NoticePage : public Page {
 public:
  NoticePage() : Page(kDialog) {}
  std::vector<int> changes;  // the combo boxes' CBN_SELCHANGE, by id
  MX_MESSAGE_MAP(NoticePage, Page)
  void OnColor(Message& m) {
    if (m.id != 1110) return;
    auto* colors = m.Data<ControlColors>();
    colors->text = QColor(255, 0, 0);
    colors->background = QColor(255, 255, 255);
    colors->transparent = false;
  }
  void OnCommand(Message& m) {
    if (m.notification == CBN_SELCHANGE) changes.push_back(m.id);
    m.handled = false;
  }
};

std::span<const MessageEntry<NoticePage>> NoticePage::Messages() {
  static constexpr MessageEntry<NoticePage> kMessages[] = {
      OnMessage(WM_CTLCOLORSTATIC, &NoticePage::OnColor),
      OnMessage(WM_COMMAND, &NoticePage::OnCommand),
  };
  return kMessages;
}

std::vector<std::u16string> Rows(const ComboControl& combo) {
  std::vector<std::u16string> rows;
  for (int row = 0; row < combo.Count(); ++row) rows.push_back(combo.ItemText(row));
  return rows;
}

class ComboAndLabel : public ::testing::Test {
 protected:
  void SetUp() override { driver.Open(page); }
  test::ScreenDriver driver;
  NoticePage page;
};

TEST_F(ComboAndLabel, ASortedComboKeepsOneFixedOrderWhateverTheLocale) {
  // Swedish sorts "Å" after "Z"; the combo box's order is not the locale's.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  ComboControl* sorted = page.Combo(1017);
  ASSERT_TRUE(sorted->IsSorted());
  std::vector<int> positions;
  for (const char16_t* name : {u"zebra", u"Émile", u"apple", u"Zulu", u"eagle", u"Apple", u"écu", u"Ecu", u"Åland"}) {
    positions.push_back(sorted->AddString(name));
  }
  QLocale::setDefault(saved);
  EXPECT_EQ(Rows(*sorted), (std::vector<std::u16string>{u"Åland", u"apple", u"Apple", u"eagle", u"Ecu", u"écu",
                                                         u"Émile", u"zebra", u"Zulu"}));
  EXPECT_EQ(positions, (std::vector<int>{0, 0, 0, 3, 1, 1, 3, 3, 0}));
  EXPECT_EQ(sorted->SelectedIndex(), -1);
  // The selection stays with its row as rows come in before it.
  sorted->SetSelectedIndex(3);
  sorted->AddString(u"Aaron");
  EXPECT_EQ(sorted->Text(), u"eagle");

  ComboControl* unsorted = page.Combo(1016);
  EXPECT_FALSE(unsorted->IsSorted());
  for (const char16_t* name : {u"Canada", u"USA", u"Europe"}) unsorted->AddString(name);
  EXPECT_EQ(Rows(*unsorted), (std::vector<std::u16string>{u"Canada", u"USA", u"Europe"}));
}

// Rows added together land where AddString puts each: appended when they come in order after
// the last row, each in its place when they do not.
TEST_F(ComboAndLabel, RowsAddedTogetherLandWhereEachAloneWould) {
  struct Case {
    std::vector<std::u16string> before, added, rows;
  };
  const Case cases[] = {
      {{}, {u"Åland", u"Albania", u"albania", u"Zambia"}, {u"Åland", u"Albania", u"albania", u"Zambia"}},
      {{u"Chad"}, {u"Cuba", u"Egypt"}, {u"Chad", u"Cuba", u"Egypt"}},
      {{u"Chad"}, {u"Benin", u"Egypt"}, {u"Benin", u"Chad", u"Egypt"}},
      {{}, {u"Peru", u"Fiji", u"Oman"}, {u"Fiji", u"Oman", u"Peru"}},
  };
  ComboControl* sorted = page.Combo(1017);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    sorted->ResetContent();
    sorted->AddStrings(c.before);
    if (!c.before.empty()) sorted->SetSelectedIndex(0);
    sorted->AddStrings(c.added);
    EXPECT_EQ(Rows(*sorted), c.rows) << "case " << k;
    if (c.before.empty()) EXPECT_EQ(sorted->SelectedIndex(), -1) << "a new list has no selection, case " << k;
    else EXPECT_EQ(sorted->Text(), c.before.front()) << "the selection stays with its row, case " << k;
  }
  ComboControl* unsorted = page.Combo(1016);
  unsorted->AddStrings(std::vector<std::u16string>{u"Peru", u"Fiji"});
  EXPECT_EQ(Rows(*unsorted), (std::vector<std::u16string>{u"Peru", u"Fiji"}));
  EXPECT_EQ(unsorted->SelectedIndex(), -1);
}

TEST_F(ComboAndLabel, TheExactStringSearchIgnoresCaseAndWrapsRoundToItsStart) {
  ComboControl* sorted = page.Combo(1017);
  EXPECT_EQ(sorted->FindStringExact(u"Texas"), -1);  // empty
  for (const char16_t* name : {u"Texas", u"alabama", u"Ontario", u"Québec"}) sorted->AddString(name);
  EXPECT_EQ(sorted->FindStringExact(u"ALABAMA"), 0);
  EXPECT_EQ(sorted->FindStringExact(u"texas"), 3);
  EXPECT_EQ(sorted->FindStringExact(u"Tex"), -1);
  EXPECT_EQ(sorted->FindStringExact(u"Quebec"), -1);  // an accent is not a case

  ComboControl* unsorted = page.Combo(1016);
  for (const char16_t* name : {u"Ohio", u"Utah", u"OHIO"}) unsorted->AddString(name);
  EXPECT_EQ(unsorted->FindStringExact(u"ohio"), 0);
  EXPECT_EQ(unsorted->FindStringExact(u"ohio", 0), 2);  // after the start row
  EXPECT_EQ(unsorted->FindStringExact(u"ohio", 2), 0);  // round to the top
  EXPECT_EQ(unsorted->FindStringExact(u"utah", 1), 1);  // and to the start row itself
  EXPECT_EQ(unsorted->FindStringExact(u"Iowa", 1), -1);
}

TEST_F(ComboAndLabel, TheUsersChoiceSendsTheSelectionChangeAndTheProgramsDoesNot) {
  ComboControl* sheets = page.Combo(1016);
  for (const char16_t* name : {u"Canada", u"USA", u"Europe"}) sheets->AddString(name);
  sheets->SetSelectedIndex(0);
  EXPECT_TRUE(page.changes.empty());
  driver.Focus(1016);
  driver.PressKey(Qt::Key_Down);
  EXPECT_EQ(sheets->SelectedIndex(), 1);
  EXPECT_EQ(page.changes, (std::vector<int>{1016}));
  // Choosing the shown row again from the drop-down list reloads its sheet too.
  sheets->showPopup();
  driver.Pump();
  QAbstractItemView* rows = sheets->view();
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(1, 0)).center());
  driver.Pump();
  EXPECT_EQ(sheets->SelectedIndex(), 1);
  EXPECT_EQ(page.changes, (std::vector<int>{1016, 1016}));
}

TEST(Label, TabsGoToStopsOfEightAverageCharacterWidthsOnEachLine) {
  // Tahoma's x is 5 pixels wide at 8 points and 96 dpi, 10 at 192: a stop every 40 or 80.
  // "GSM Worldwide" (76 or 145 pixels) is followed by two tabs, "Satellite Worldwide" (92 or
  // 176) by one: both lines go on at the third stop, and after "Emergency" at the fifth. Ink
  // begins at the stop or a pixel or two after it (the glyph's side bearing).
  struct Case {
    int dpi;
    int averageWidth;
  };
  for (const Case c : {Case{96, 5}, Case{192, 10}}) {
    test::ScreenDriver driver({.dpi = c.dpi});
    NoticePage page;
    driver.Open(page);
    LabelControl* notice = page.Label(1110);
    ASSERT_EQ(notice->font().family(), u"Tahoma");
    EXPECT_EQ(AverageCharWidth(notice->font()), c.averageWidth);
    const QImage picture = notice->grab().toImage();
    const int line = QFontMetrics(notice->font()).lineSpacing();
    const int stop = 8 * c.averageWidth;
    for (int y : {0, line}) {
      const std::vector<int> starts = test::RedRunStarts(picture, y, y + line, 12);
      ASSERT_EQ(starts.size(), 3u) << c.dpi << " dpi, line at " << y;  // a CR LF began the second
      EXPECT_LE(starts[0], 2 * c.dpi / 96);
      EXPECT_GE(starts[1], 3 * stop);
      EXPECT_LE(starts[1], 3 * stop + 2 * c.dpi / 96);
      EXPECT_GE(starts[2], 5 * stop);
      EXPECT_LE(starts[2], 5 * stop + 2 * c.dpi / 96);
    }
    // The page's colours: red text on the window colour it asked for.
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(255, 255, 255));
  }
}

// A list of 162 rows opens within the 240 x 320 device screen, and closes when the screen turns.
TEST_F(ComboAndLabel, ALongListOpensWithinTheDeviceScreenAndClosesOnATurn) {
  ComboControl* countries = page.Combo(1016);
  for (int row = 0; row < 162; ++row) countries->AddString(ToU16(QStringLiteral("Country %1").arg(row)));
  countries->SetSelectedIndex(80);
  countries->showPopup();
  driver.Pump();
  QWidget* popup = countries->view()->window();
  ASSERT_TRUE(popup->isVisible());
  const QRect screen(driver.device().mapToGlobal(QPoint(0, 0)), driver.device().size());
  EXPECT_TRUE(screen.contains(popup->geometry())) << "list at " << popup->geometry().x() << ","
                                                  << popup->geometry().y() << " " << popup->width() << "x"
                                                  << popup->height();
  driver.device().Turn();
  driver.Pump();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(countries->SelectedIndex(), 80);
}

}  // namespace
}  // namespace mx::platform
