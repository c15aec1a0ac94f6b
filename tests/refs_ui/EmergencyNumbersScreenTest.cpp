#include "RedInk.h"
#include "RefsUiFixture.h"

#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/Density.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/SystemMetrics.h"

#include <QFontMetrics>
#include <QImage>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using platform::ListViewControl;

// The template's notice as the screen shows it: one tab between cells, its columns placed by their
// measured widths. The numbers that work almost anywhere: 112 from a GSM phone, and nothing nobody
// can confirm.
constexpr std::u16string_view kNoticeShown = u"GSM Worldwide\tEmergency\t112";

class EmergencyNumbers : public test::ReferenceScreenTest {};

TEST_F(EmergencyNumbers, OpensOnTheFirstCountryUnderTheRedNotice) {
  EmergencyNumbersScreen screen;
  driver().Open(screen);
  const platform::ComboControl& countries = *screen.Combo(EmergencyNumbersScreen::kCountries);
  ListViewControl& list = *screen.ListView();
  EXPECT_EQ(countries.Count(), 162);
  EXPECT_EQ(countries.Text(), u"\u00C5land Islands");
  EXPECT_EQ(countries.ItemText(1), u"Albania");
  ASSERT_EQ(list.ItemCount(), 1);
  EXPECT_EQ(RowText(list, 0), u"Nationwide | Emergency | 112");
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.EvenRowShade(), QColor(196, 255, 198));

  // A screen reader reads the combo box by what it lists, not by the notice above it.
  EXPECT_EQ(platform::ReadName(*screen.Combo(EmergencyNumbersScreen::kCountries)), QStringLiteral("Country/Region"));
  EXPECT_EQ(screen.ItemText(EmergencyNumbersScreen::kNotice), kNoticeShown);
  const platform::ControlColors notice = screen.Label(EmergencyNumbersScreen::kNotice)->Colors();
  EXPECT_EQ(notice.text, QColor(255, 0, 0));
  EXPECT_EQ(notice.background, QColor(255, 255, 255));
  EXPECT_FALSE(notice.transparent);

  // "Traffic Accident" and "999999999" are 74 and 54 pixels wide in Tahoma 8 pt, each column
  // scaled(4) wider; the place takes the rest.
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 78 - 58, 78, 58}));
  // The combo box keeps its top below the notice; the list runs from its bottom to the bar.
  const QRect combo = screen.ItemRect(EmergencyNumbersScreen::kCountries);
  EXPECT_EQ(combo, QRect(4, platform::DialogUnitsToY(18), 232, platform::DialogUnitsToY(13)));
  EXPECT_EQ(list.geometry(), QRect(0, combo.bottom() + 1, 240, screen.ClientSize().height() - 16 - combo.bottom() - 1));
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  screen.Close();
}

TEST_F(EmergencyNumbers, ACountrysEntriesAreSortedByPlaceAndKeepTheFileOrderWithinOne) {
  EmergencyNumbersScreen screen;
  driver().Open(screen);
  driver().ChooseComboRow(EmergencyNumbersScreen::kCountries, u"India");
  const ListViewControl& list = *screen.ListView();
  std::vector<std::u16string> rows;
  for (int row = 0; row < list.ItemCount(); ++row) rows.push_back(RowText(list, row));
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"Most states | Ambulance | 108", u"Nationwide | Emergency | 112",
                                               u"Nationwide | Police | 100", u"Nationwide | Fire | 101",
                                               u"Nationwide | Ambulance | 102"}));
  screen.Close();
}

// Each column of the notice starts four average characters after the measured end of the one
// before, at every density (give or take a glyph's side bearing), and the notice fits its label:
// two tabs would put "Emergency" at the third stop of eight average characters wherever the name
// ends.
TEST_F(EmergencyNumbers, TheNoticesColumnsFollowTheirMeasuredWidthsAtEveryDensity) {
  for (const int dpi : {96, 128, 131, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    Restart({.dpi = dpi});
    EmergencyNumbersScreen screen;
    driver().Open(screen);
    platform::LabelControl& notice = *screen.Label(EmergencyNumbersScreen::kNotice);
    EXPECT_EQ(notice.Text(), kNoticeShown);
    const QImage picture = notice.grab().toImage();
    const QFont font = notice.Colors().font;
    const QFontMetrics metrics(font);
    const int gap = 4 * platform::AverageCharWidth(font);
    const std::vector<int> words = test::RedRunStarts(picture, 0, metrics.lineSpacing(), 2 * metrics.horizontalAdvance(u' '));
    ASSERT_EQ(words.size(), 3u);
    const int emergency = metrics.horizontalAdvance(QStringLiteral("GSM Worldwide")) + gap;
    const int number = emergency + metrics.horizontalAdvance(QStringLiteral("Emergency")) + gap;
    const int bearing = 2 * dpi / 96;
    EXPECT_GE(words[1], emergency);
    EXPECT_LE(words[1], emergency + bearing);
    EXPECT_GE(words[2], number);
    EXPECT_LE(words[2], number + bearing);
    EXPECT_LE(number + metrics.horizontalAdvance(QStringLiteral("112")), notice.width()) << "the notice fits its label";
    screen.Close();
  }
}

// A zoom makes the screen anew at the new density with the country and the row the user chose.
TEST_F(EmergencyNumbers, AZoomMakesTheScreenAnewKeepingTheCountryAndTheRow) {
  EmergencyNumbersScreen screen;
  driver().Open(screen);
  driver().ChooseComboRow(EmergencyNumbersScreen::kCountries, u"India");
  screen.ListView()->SelectItem(3);
  platform::OverrideScreenDensity({192, 192});
  ASSERT_TRUE(driver().device().Rebuild());
  driver().Pump();
  EXPECT_EQ(driver().device().size(), QSize(480, 640));
  EXPECT_EQ(screen.ItemRect(EmergencyNumbersScreen::kCountries),
            QRect(8, platform::DialogUnitsToY(18), 464, platform::DialogUnitsToY(13)));
  EXPECT_EQ(screen.Combo(EmergencyNumbersScreen::kCountries)->Text(), u"India");
  const ListViewControl& list = *screen.ListView();
  ASSERT_EQ(list.ItemCount(), 5);
  EXPECT_EQ(RowText(list, 3), u"Nationwide | Fire | 101");
  EXPECT_EQ(list.SelectedIndex(), 3);
  EXPECT_EQ(list.width(), 480);
  screen.Close();
}

TEST_F(EmergencyNumbers, AboutShowsTheReferenceNoticeWhateverTheFileHolds) {
  UseOwnDataFolder();
  EmergencyNumbersScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Combo(EmergencyNumbersScreen::kCountries)->Count(), 0);
  EXPECT_EQ(screen.ListView()->ItemCount(), 0);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  // A screen reader reads the combo box by what it lists, not by the notice above it.
  EXPECT_EQ(platform::ReadName(*screen.Combo(EmergencyNumbersScreen::kCountries)), QStringLiteral("Country/Region"));
  EXPECT_EQ(screen.ItemText(EmergencyNumbersScreen::kNotice), kNoticeShown);
  driver().messageBoxes.Answer(platform::IDOK);
  EXPECT_TRUE(driver().ChooseMenu(AboutMenuIds::kCommandAbout));
  ExpectInformation(
      u"Emergency numbers are for reference only and are subject to changes without notice. Please contact local "
      u"authority for the most current numbers.");
  screen.Close();
}

TEST_F(EmergencyNumbers, ACountryWithoutEntriesShowsAnEmptyListAndLongNumbersAreCut) {
  WriteUtf16File("EmerNums.dat",
                 u"Ruritania\r\n"
                 u"Freedonia\tCapital\tEmergency\t123456789\r\n"
                 u"Freedonia\tCapital\tFire\r\n");
  EmergencyNumbersScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Combo(EmergencyNumbersScreen::kCountries)->Text(), u"Freedonia");
  EXPECT_EQ(screen.ListView()->ItemCount(), 1);
  EXPECT_EQ(RowText(*screen.ListView(), 0), u"Capital | Emergency | 1234567");
  driver().ChooseComboRow(EmergencyNumbersScreen::kCountries, u"Ruritania");
  EXPECT_EQ(screen.ListView()->ItemCount(), 0);
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
