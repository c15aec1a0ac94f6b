#include "RefsUiFixture.h"

#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/FindCodeDialog.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/MenuBar.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace mx::refs {
namespace {

using platform::ListViewControl;

class DialingCodes : public test::ReferenceScreenTest {
 protected:
  ListViewControl& List(DialingCodesScreen& screen) { return *screen.ListView(); }

  // "Find" with the text typed into the find-code dialog and OK pressed.
  void Find(const QString& typed) {
    driver().ExpectModal([this, typed](platform::Page& dialog) {
      EXPECT_EQ(dialog.DialogId(), FindCodeIds::kDialog);
      driver().Type(FindCodeIds::kCodeField, typed);
      driver().PressOk();
    });
    EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFind));
  }
  // "Find" with the dialog left with its Cancel.
  void FindCancelled() {
    driver().ExpectModal([this](platform::Page&) { driver().ChooseMenu(kCommandCancel); });
    EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFind));
  }

  std::u16string SelectedRow(DialingCodesScreen& screen) {
    const int row = List(screen).SelectedIndex();
    return row < 0 ? u"(none)" : RowText(List(screen), row);
  }
};

TEST_F(DialingCodes, OpensWithTheShippedCountriesInFileOrderAndTheFirstSelected) {
  DialingCodesScreen screen;
  driver().Open(screen);
  ListViewControl& list = List(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  EXPECT_TRUE(driver().device().IsOkShown());
  ASSERT_EQ(list.ItemCount(), 248);
  EXPECT_EQ(RowText(list, 0), u"Afghanistan | 93");
  EXPECT_EQ(RowText(list, 1), u"\u00C5land Islands | 358");
  EXPECT_EQ(RowText(list, 62), u"Dominican Republic | 1-809");
  EXPECT_EQ(RowText(list, 247), u"Zimbabwe | 263");
  EXPECT_EQ(list.ItemData(0), 93);
  EXPECT_EQ(list.ItemData(62), 1) << "the code text's leading number";
  EXPECT_EQ(list.SelectedIndex(), 0);
  EXPECT_FALSE(list.HeadingsShown());
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 40, 40}));
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_TRUE(list.ExtendedStyle() & ListViewControl::kFullRowSelect);

  // The list down to the letter bar, a small icon high at the bottom.
  const int height = screen.ClientSize().height();
  EXPECT_EQ(list.geometry(), QRect(0, 0, 240, height - 16));
  ASSERT_NE(screen.LetterBar(), nullptr);
  EXPECT_EQ(screen.LetterBar()->geometry(), QRect(0, height - 16, 240, 16));

  EXPECT_TRUE(driver().IsMenuEnabled(FindCodeIds::kCommandFind));
  EXPECT_FALSE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(DialingCodes, FindingTheSelectedCountrysOwnCodeSelectsItWithoutAMessage) {
  DialingCodesScreen screen;
  driver().Open(screen);
  Find(QStringLiteral("93"));
  EXPECT_EQ(SelectedRow(screen), u"Afghanistan | 93");
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  EXPECT_TRUE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));
  EXPECT_TRUE(List(screen).hasFocus());
  screen.Close();
}

TEST_F(DialingCodes, FindOneAndFindAgainStepThroughEveryCodeOfOneAndWrapRound) {
  DialingCodesScreen screen;
  driver().Open(screen);
  Find(QStringLiteral("1"));
  std::vector<std::u16string> found{SelectedRow(screen)};
  for (int step = 0; step < 29; ++step) {
    EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFindAgain));
    found.push_back(SelectedRow(screen));
  }
  EXPECT_EQ(found, (std::vector<std::u16string>{
                       u"American Samoa | 1-684", u"Anguilla | 1-264", u"Antigua and Barbuda | 1-268",
                       u"Bahamas | 1-242", u"Barbados | 1-246", u"Bermuda | 1-441", u"Canada | 1",
                       u"Cayman Islands | 1-345", u"Dominica | 1-767", u"Dominican Republic | 1-809",
                       u"Dominican Republic | 1-829", u"Dominican Republic | 1-849", u"Grenada | 1-473",
                       u"Guam | 1-671", u"Jamaica | 1-658", u"Jamaica | 1-876", u"Montserrat | 1-664",
                       u"Northern Mariana Islands | 1-670", u"Puerto Rico | 1-787", u"Puerto Rico | 1-939",
                       u"Saint Kitts and Nevis | 1-869", u"Saint Lucia | 1-758",
                       u"Saint Vincent and the Grenadines | 1-784", u"Sint Maarten (Dutch part) | 1-721",
                       u"Trinidad and Tobago | 1-868", u"Turks and Caicos Islands | 1-649",
                       u"United States | 1", u"Virgin Islands, British | 1-284", u"Virgin Islands, U.S. | 1-340",
                       u"American Samoa | 1-684"}));
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  EXPECT_TRUE(List(screen).IsRowVisible(List(screen).SelectedIndex()));
  screen.Close();
}

TEST_F(DialingCodes, ACodeNoCountryHasShowsTheMessageKeepsTheSelectionAndTurnsFindAgainOff) {
  DialingCodesScreen screen;
  driver().Open(screen);
  Find(QStringLiteral("45"));
  ASSERT_EQ(SelectedRow(screen), u"Denmark | 45");
  ASSERT_TRUE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));

  driver().messageBoxes.Answer(platform::IDOK);
  Find(QStringLiteral("999"));
  ExpectInformation(u"Cannot find IDD code 999.");
  EXPECT_EQ(SelectedRow(screen), u"Denmark | 45");
  EXPECT_FALSE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));

  // A cancelled dialog hands back the last code, which is searched for again.
  driver().messageBoxes.Answer(platform::IDOK);
  FindCancelled();
  ExpectInformation(u"Cannot find IDD code 999.");
  EXPECT_EQ(SelectedRow(screen), u"Denmark | 45");
  screen.Close();
}

// Find is the left soft key, F9; the right one, F10, opens Tools, which holds Find Again (off
// until a code is found) and the selected country's card.
TEST_F(DialingCodes, ToolsHoldsFindAgainAndTheCountryCardAndTheSoftKeysReachThem) {
  DialingCodesScreen screen;
  driver().Open(screen);
  platform::MenuBar& bar = *screen.Bar();
  ASSERT_EQ(bar.ButtonCount(), 2);
  EXPECT_EQ(bar.ButtonText(0), u"Find");
  EXPECT_EQ(bar.ButtonText(1), u"Tools");
  EXPECT_EQ(bar.ShownTooltip(1), u"Tools (F10)");
  const auto openTools = [&]() -> QMenu& {
    driver().PressKey(Qt::Key_F10);
    QMenu* menu = bar.OpenMenu();
    EXPECT_NE(menu, nullptr) << "F10 opens Tools";
    return *menu;
  };
  {
    QMenu& tools = openTools();
    ASSERT_EQ(tools.actions().size(), 2);
    EXPECT_EQ(tools.actions()[0]->text(), QStringLiteral("Find Again"));
    EXPECT_FALSE(tools.actions()[0]->isEnabled());
    EXPECT_EQ(tools.actions()[1]->text(), QStringLiteral("Country card"));
    EXPECT_TRUE(tools.actions()[1]->isEnabled());
    QTest::keyClick(&tools, Qt::Key_Escape);
    driver().Pump();
    EXPECT_EQ(bar.OpenMenu(), nullptr);
    EXPECT_FALSE(screen.HasEnded()) << "Escape closes the menu alone";
  }

  driver().ExpectModal([this](platform::Page& dialog) {
    EXPECT_EQ(dialog.DialogId(), FindCodeIds::kDialog);
    driver().Type(FindCodeIds::kCodeField, QStringLiteral("1"));
    driver().PressOk();
  });
  driver().PressKey(Qt::Key_F9);
  EXPECT_EQ(SelectedRow(screen), u"American Samoa | 1-684");

  // Down and Enter in the open menu: Find Again.
  QMenu& tools = openTools();
  EXPECT_TRUE(tools.actions()[0]->isEnabled());
  QTest::keyClick(&tools, Qt::Key_Down);
  QTest::keyClick(&tools, Qt::Key_Return);
  driver().Pump();
  EXPECT_EQ(SelectedRow(screen), u"Anguilla | 1-264");

  std::u16string opened;
  driver().ExpectModal([&](platform::Page& card) {
    opened = card.WindowText();
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_TRUE(driver().ChooseMenu(CountryCardMenuIds::kCommandCountryCard));
  EXPECT_EQ(opened, u"Anguilla");
  EXPECT_EQ(driver().PendingModals(), 0);
  EXPECT_FALSE(screen.HasEnded()) << "Escape on the card goes back to the list";
  EXPECT_EQ(SelectedRow(screen), u"Anguilla | 1-264");
  screen.Close();
}

TEST_F(DialingCodes, LeadingZerosAreDroppedAndTheDialogShowsTheLastCode) {
  DialingCodesScreen screen;
  driver().Open(screen);
  Find(QStringLiteral("0045"));
  EXPECT_EQ(SelectedRow(screen), u"Denmark | 45");

  driver().ExpectModal([this](platform::Page& dialog) {
    EXPECT_EQ(dialog.ItemText(FindCodeIds::kCodeField), u"45");
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_TRUE(driver().ChooseMenu(FindCodeIds::kCommandFind));
  EXPECT_EQ(SelectedRow(screen), u"Denmark | 45") << "the only country with 45 is found again";
  screen.Close();
}

TEST_F(DialingCodes, AMissingOrEmptyFileGivesAnEmptyListAndFindReportsTheCode) {
  UseOwnDataFolder();
  for (const bool empty : {false, true}) {
    if (empty) WriteBytes("Countries.dat", "");
    DialingCodesScreen screen;
    driver().Open(screen);
    EXPECT_EQ(List(screen).ItemCount(), 0);
    EXPECT_EQ(List(screen).ColumnCount(), 2);
    EXPECT_TRUE(driver().messageBoxes.shown.empty());

    driver().messageBoxes.Answer(platform::IDOK);
    Find(QStringLiteral("93"));
    ExpectInformation(u"Cannot find IDD code 93.");
    EXPECT_FALSE(driver().IsMenuEnabled(FindCodeIds::kCommandFindAgain));
    screen.Close();
  }
}

TEST_F(DialingCodes, OnlyDoneEndsTheScreenAndEscapeGoesBackByIt) {
  DialingCodesScreen screen;
  driver().Open(screen);
  screen.SendCommand(platform::IDCANCEL);
  EXPECT_FALSE(screen.HasEnded());
  driver().PressKey(Qt::Key_Escape);
  EXPECT_TRUE(screen.HasEnded());
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
  driver().Open(screen);
  driver().PressOk();
  EXPECT_EQ(screen.Result(), platform::IDOK);
  screen.Close();
}

class FindCodeDialogs : public test::ReferenceScreenTest {};

TEST_F(FindCodeDialogs, TakesUpToEightDigitsBelowItsTitleAndKeepsItsCodeWhenCancelled) {
  FindCodeDialog dialog(kNoCode);
  driver().Open(dialog);
  EXPECT_EQ(dialog.WindowText(), u"Find Area Code");
  EXPECT_EQ(dialog.ItemText(FindCodeIds::kCodeField), u"");
  EXPECT_GE(dialog.ItemRect(FindCodeIds::kCodeField).top(), dialog.TitleBandHeight());
  EXPECT_TRUE(dialog.Edit(FindCodeIds::kCodeField)->hasFocus());
  driver().Type(FindCodeIds::kCodeField, QStringLiteral("12a3456789"));
  EXPECT_EQ(dialog.ItemText(FindCodeIds::kCodeField), u"12345678");
  EXPECT_TRUE(driver().ChooseMenu(kCommandCancel));
  EXPECT_EQ(dialog.Code(), kNoCode);
  dialog.Close();

  // Enter in the field is OK; an emptied field keeps the code given.
  for (const auto& [typed, code] : {std::pair{QStringLiteral("0212"), 212}, std::pair{QString(), 77}}) {
    FindCodeDialog again(77);
    driver().Open(again);
    EXPECT_EQ(again.ItemText(FindCodeIds::kCodeField), u"77");
    again.Edit(FindCodeIds::kCodeField)->clear();
    driver().Type(FindCodeIds::kCodeField, typed);
    driver().PressKey(Qt::Key_Return);
    EXPECT_TRUE(again.HasEnded());
    EXPECT_EQ(again.Code(), code);
    again.Close();
  }
}

}  // namespace
}  // namespace mx::refs
