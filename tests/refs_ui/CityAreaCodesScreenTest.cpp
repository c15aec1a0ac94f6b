#include "RefsUiFixture.h"

#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/DialogUnits.h"

namespace mx::refs {
namespace {

using platform::ComboControl;
using platform::ListViewControl;

class CityAreaCodes : public test::ReferenceScreenTest {
 protected:
  void Find(const QString& typed) {
    driver().ExpectModal([this, typed](platform::Page&) {
      driver().Type(FindCodeIds::kCodeField, typed);
      driver().PressOk();
    });
    EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFind));
  }
  static std::u16string Selected(CityAreaCodesScreen& screen) {
    const int row = screen.ListView()->SelectedIndex();
    return row < 0 ? u"(none)" : RowText(*screen.ListView(), row);
  }
  static std::vector<std::u16string> Groups(CityAreaCodesScreen& screen) {
    std::vector<std::u16string> groups;
    const ComboControl& combo = *screen.Combo(CityAreaCodesScreen::kGroups);
    for (int row = 0; row < combo.Count(); ++row) groups.push_back(combo.ItemText(row));
    return groups;
  }
};

TEST_F(CityAreaCodes, OpensOnTheFirstGroupWithItsCitiesSortedAndNoneSelected) {
  CityAreaCodesScreen screen;
  driver().Open(screen);
  const ComboControl& groups = *screen.Combo(CityAreaCodesScreen::kGroups);
  ListViewControl& list = *screen.ListView();
  EXPECT_EQ(groups.Count(), 116);
  EXPECT_EQ(groups.Text(), u"Alabama");
  EXPECT_EQ(groups.ItemText(1), u"Alaska");
  EXPECT_EQ(groups.ItemText(2), u"Alberta");
  ASSERT_EQ(list.ItemCount(), 30);
  EXPECT_EQ(RowText(list, 0), u"Anniston | 256");
  EXPECT_EQ(RowText(list, 29), u"Tuscaloosa | 659");
  EXPECT_EQ(list.ItemData(29), 659);
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.EvenRowShade(), QColor(196, 255, 198));
  EXPECT_FALSE(list.HeadingsShown());
  // "99999" is 30 pixels wide in Tahoma 8 pt: scaled(4) more for the code, the rest for the name.
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 34, 34}));

  // The combo box at the top, inset by scaled(4), the list below it down to the letter bar.
  const QRect combo = screen.ItemRect(CityAreaCodesScreen::kGroups);
  EXPECT_EQ(combo, QRect(4, 0, 232, platform::DialogUnitsToY(13)));
  EXPECT_EQ(list.geometry(), QRect(0, combo.height(), 240, screen.ClientSize().height() - 16 - combo.height()));
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  EXPECT_FALSE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));
  screen.Close();
}

TEST_F(CityAreaCodes, FindStepsThroughTheGroupsCitiesWithTheCodeAndWrapsRound) {
  CityAreaCodesScreen screen;
  driver().Open(screen);
  Find(QStringLiteral("659"));
  std::vector<std::u16string> found{Selected(screen)};
  for (int step = 0; step < 5; ++step) {
    EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFindAgain));
    found.push_back(Selected(screen));
  }
  EXPECT_EQ(found, (std::vector<std::u16string>{u"Bessemer | 659", u"Birmingham | 659", u"Jasper | 659",
                                                u"Northport | 659", u"Tuscaloosa | 659", u"Bessemer | 659"}));
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(CityAreaCodes, ChoosingAGroupShowsItsCitiesAndFindLooksOnlyAtThem) {
  CityAreaCodesScreen screen;
  driver().Open(screen);
  driver().ChooseComboRow(CityAreaCodesScreen::kGroups, u"Alaska");
  ListViewControl& list = *screen.ListView();
  ASSERT_GT(list.ItemCount(), 0);
  for (int row = 0; row < list.ItemCount(); ++row) EXPECT_EQ(list.ItemText(row, 1), u"907") << row;
  EXPECT_EQ(list.SelectedIndex(), -1);

  driver().messageBoxes.Answer(platform::IDOK);
  Find(QStringLiteral("256"));  // Alabama's
  ExpectInformation(u"Cannot find area code 256.");
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_FALSE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));
  screen.Close();
}

TEST_F(CityAreaCodes, GroupsDifferingInCaseAreOneItemShowingTheEntriesOfTheFirstSpelling) {
  WriteUtf16File("CityArea.dat",
                 u"Springfield\tOhio\t937\r\n"
                 u"Dayton\tOHIO\t937\r\n"
                 u"Akron\tOhio\t330\r\n"
                 u"Atlantis\tLost Lands\r\n"
                 u"A city whose name runs past thirty-one characters\tOhio\t0216\r\n");
  CityAreaCodesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(Groups(screen), (std::vector<std::u16string>{u"Lost Lands", u"Ohio"}));
  EXPECT_EQ(screen.Combo(CityAreaCodesScreen::kGroups)->Text(), u"Lost Lands");
  EXPECT_EQ(screen.ListView()->ItemCount(), 0) << "a line without an area code adds only its group";

  driver().ChooseComboRow(CityAreaCodesScreen::kGroups, u"Ohio");
  EXPECT_EQ(ColumnTexts(*screen.ListView(), 0),
            (std::vector<std::u16string>{u"A city whose name runs past thi", u"Akron", u"Springfield"}));
  EXPECT_EQ(ColumnTexts(*screen.ListView(), 1), (std::vector<std::u16string>{u"216", u"330", u"937"}));
  screen.Close();
}

TEST_F(CityAreaCodes, AMissingFileLeavesTheGroupsAndTheListEmptyWithoutAMessage) {
  UseOwnDataFolder();
  CityAreaCodesScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.Combo(CityAreaCodesScreen::kGroups)->Count(), 0);
  EXPECT_EQ(screen.ListView()->ItemCount(), 0);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  driver().messageBoxes.Answer(platform::IDOK);
  Find(QStringLiteral("212"));
  ExpectInformation(u"Cannot find area code 212.");
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
