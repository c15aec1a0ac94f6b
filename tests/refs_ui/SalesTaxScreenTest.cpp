#include "RefsUiFixture.h"

#include "refs/ui/ReferenceIds.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TaxInfoPage.h"

#include "platform/qt/DialogUnits.h"
#include "platform/qt/MenuBar.h"

#include <QScrollBar>

namespace mx::refs {
namespace {

using platform::ColumnAlignment;
using platform::ListViewControl;

class SalesTax : public test::ReferenceScreenTest {
 protected:
  static std::vector<std::u16string> Headings(const ListViewControl& list) {
    std::vector<std::u16string> headings;
    for (int column = 0; column < list.ColumnCount(); ++column) headings.push_back(list.ColumnTitle(column));
    return headings;
  }
  static std::vector<ColumnAlignment> Alignments(const ListViewControl& list) {
    std::vector<ColumnAlignment> alignments;
    for (int column = 0; column < list.ColumnCount(); ++column) alignments.push_back(list.ColumnAlign(column));
    return alignments;
  }
};

TEST_F(SalesTax, OpensOnCanadaWithTheFilesHeadingsAndRightAlignedRates) {
  SalesTaxScreen screen;
  driver().Open(screen);
  const platform::ComboControl& sheets = *screen.Combo(SalesTaxScreen::kSheets);
  ASSERT_EQ(sheets.Count(), 3);
  EXPECT_EQ(sheets.ItemText(0), u"Canada");
  EXPECT_EQ(sheets.ItemText(1), u"USA");
  EXPECT_EQ(sheets.ItemText(2), u"Europe");
  EXPECT_EQ(sheets.Text(), u"Canada");
  const ListViewControl& list = *screen.ListView();
  EXPECT_TRUE(list.HeadingsShown());
  EXPECT_EQ(Headings(list), (std::vector<std::u16string>{u"Province", u"Tax", u"Provincial", u"Total"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{108, 58, 55, 55}));
  EXPECT_EQ(Alignments(list), (std::vector<ColumnAlignment>{ColumnAlignment::Left, ColumnAlignment::Right,
                                                            ColumnAlignment::Right, ColumnAlignment::Right}));
  ASSERT_EQ(list.ItemCount(), 13);
  EXPECT_EQ(RowText(list, 0), u"Alberta | GST | 0% | 5%");
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  // The columns are wider than a portrait screen: the list scrolls sideways.
  EXPECT_TRUE(list.horizontalScrollBar()->isVisible());

  const QRect combo = screen.ItemRect(SalesTaxScreen::kSheets);
  EXPECT_EQ(combo, QRect(4, 0, 232, platform::DialogUnitsToY(13)));
  EXPECT_EQ(list.geometry(), QRect(0, combo.height(), 240, screen.ClientSize().height() - combo.height()));
  EXPECT_EQ(screen.LetterBar(), nullptr);
  EXPECT_EQ(driver().waitCursor.shown, 0) << "the tax files load without the wait cursor";
  screen.Close();
}

TEST_F(SalesTax, CanadaToUsaToCanadaGivesFourTwoAndFourColumnsWithTheHeadingsReadAgain) {
  UseOwnDataFolder();
  WriteBytes("CanVat.dat", "Province\tTax\tProvincial\tTotal\r\nAlberta\tGST\t0%\t5%\r\n");
  WriteBytes("UsaVat.dat", "State\tSales tax\r\nOhio\t5.75%\r\nTexas\t6.25%\r\n");
  SalesTaxScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  ASSERT_EQ(list.ColumnCount(), 4);

  driver().ChooseComboRow(SalesTaxScreen::kSheets, u"USA");
  EXPECT_EQ(Headings(list), (std::vector<std::u16string>{u"State", u"Sales tax"}));
  EXPECT_EQ(ColumnWidths(list), (std::vector<int>{240 - 13 - 60, 60}));
  EXPECT_EQ(Alignments(list), (std::vector<ColumnAlignment>{ColumnAlignment::Left, ColumnAlignment::Right}));
  EXPECT_EQ(ColumnTexts(list, 0), (std::vector<std::u16string>{u"Ohio", u"Texas"}));
  EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::u16string>{u"5.75%", u"6.25%"}));

  WriteBytes("CanVat.dat", "Region\tLevy\tLocal\tAll\r\nYukon\tGST\t0%\t5%\r\nNunavut\tGST\r\n");
  driver().ChooseComboRow(SalesTaxScreen::kSheets, u"Canada");
  EXPECT_EQ(Headings(list), (std::vector<std::u16string>{u"Region", u"Levy", u"Local", u"All"}));
  EXPECT_EQ(RowText(list, 0), u"Yukon | GST | 0% | 5%");
  EXPECT_EQ(RowText(list, 1), u"Nunavut | GST |  | ") << "a short row shows empty cells";
  screen.Close();
}

TEST_F(SalesTax, AMissingOrEmptySheetFileShowsNoColumnsAndTheOtherSheetsStillLoad) {
  UseOwnDataFolder();
  WriteBytes("UsaVat.dat", "");
  WriteBytes("EuroVat.dat", "Country\tVAT\r\n");
  SalesTaxScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  EXPECT_EQ(list.ColumnCount(), 0);
  EXPECT_EQ(list.ItemCount(), 0);
  driver().ChooseComboRow(SalesTaxScreen::kSheets, u"USA");
  EXPECT_EQ(list.ColumnCount(), 0);
  driver().ChooseComboRow(SalesTaxScreen::kSheets, u"Europe");
  EXPECT_EQ(Headings(list), (std::vector<std::u16string>{u"Country", u"VAT"}));
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(SalesTax, AboutShowsTheUpdateDatesWithTheHeadingsBoldAndOnlyOkClosesIt) {
  UseOwnDataFolder();  // the dates do not come from the files
  SalesTaxScreen screen;
  driver().Open(screen);
  driver().ExpectModal([this](platform::Page& page) {
    ASSERT_EQ(page.DialogId(), TaxInfoIds::kDialog);
    EXPECT_EQ(page.WindowText(), u"Mensurix");
    EXPECT_EQ(page.SpokenTitle(), QStringLiteral("Sales tax information"));  // what a screen reader reads
    std::vector<std::u16string> texts;
    for (QWidget* item : page.Items()) texts.push_back(dynamic_cast<platform::LabelControl*>(item)->Text());
    EXPECT_EQ(texts, (std::vector<std::u16string>{
                         u"Canadian Sales Tax Info:", u"Last Update: Jan 1, 2027", u"US Sales Tax Info:",
                         u"Last Update: Jan 1, 2027", u"European VAT Info:", u"Last Update: Jan 1, 2027",
                         u"Tax rates are for reference only. Please consult the local government for latest rates."}));
    for (const int heading : {TaxInfoIds::kCanadaHeading, TaxInfoIds::kUsHeading, TaxInfoIds::kEuropeHeading}) {
      EXPECT_TRUE(page.Label(heading)->Colors().font.bold()) << heading;
    }
    EXPECT_FALSE(dynamic_cast<platform::LabelControl*>(page.Items()[1])->Colors().font.bold());
    EXPECT_EQ(page.Bar()->ButtonCount(), 0);
    page.SendCommand(platform::IDCANCEL);
    EXPECT_FALSE(page.HasEnded());
    driver().PressKey(Qt::Key_Escape);  // goes back by OK
    EXPECT_EQ(page.Result(), platform::IDOK);
  });
  EXPECT_TRUE(driver().ChooseMenu(AboutMenuIds::kCommandAbout));
  EXPECT_EQ(driver().PendingModals(), 0);
  screen.Close();
}

// Enter closes the about page as OK does.
TEST_F(SalesTax, EnterClosesTheAboutPage) {
  SalesTaxScreen screen;
  driver().Open(screen);
  driver().ExpectModal([&](platform::Page& page) {
    driver().PressKey(Qt::Key_Return);
    EXPECT_EQ(page.Result(), platform::IDOK);
  });
  EXPECT_TRUE(driver().ChooseMenu(AboutMenuIds::kCommandAbout));
  EXPECT_EQ(driver().PendingModals(), 0);
  screen.Close();
}

TEST_F(SalesTax, HelpOpensAtTheTaxSection) {
  SalesTaxScreen screen;
  driver().Open(screen);
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  const std::u16string opened = driver().shellOpener.opened[0];
  EXPECT_TRUE(opened.ends_with(u"/Mensurix.htm#tax")) << QString::fromStdU16String(opened).toStdString();
  screen.Close();
}

}  // namespace
}  // namespace mx::refs
