// The reference screens whose sheets are header-line table files: the cooking units, the
// display standards, the HDTV systems and DVD regions and the wire gauges.

#include "RefsUiFixture.h"

#include "refs/ui/TableSheetScreens.h"

#include "platform/qt/Text.h"

namespace mx::refs {
namespace {

using platform::ColumnAlignment;
using platform::ListViewControl;
using Texts = std::vector<std::u16string>;
using Aligns = std::vector<ColumnAlignment>;
constexpr ColumnAlignment L = ColumnAlignment::Left;
constexpr ColumnAlignment R = ColumnAlignment::Right;

class TableSheets : public test::ReferenceScreenTest {
 protected:
  static ListViewControl& List(TableSheetScreen& screen) { return *screen.ListView(); }
  void ChooseSheet(std::u16string_view name) { driver().ChooseComboRow(SheetListIds::kSheets, name); }
  static Aligns Alignments(const ListViewControl& list) {
    Aligns aligns;
    for (int column = 0; column < list.ColumnCount(); ++column) aligns.push_back(list.ColumnAlign(column));
    return aligns;
  }
  // The sheet's headings, widths, alignments, row count and first row.
  struct Sheet {
    Texts headings;
    std::vector<int> widths;
    Aligns aligns;
    int rows;
    std::u16string firstRow;
  };
  static void ExpectSheet(const ListViewControl& list, const Sheet& sheet) {
    EXPECT_EQ(Headings(list), sheet.headings);
    EXPECT_EQ(ColumnWidths(list), sheet.widths);
    EXPECT_EQ(Alignments(list), sheet.aligns);
    EXPECT_EQ(list.ItemCount(), sheet.rows);
    if (list.ItemCount() > 0) {
      EXPECT_EQ(RowText(list, 0), sheet.firstRow);
    }
  }
  // The screen ended by Cancel where it takes it, by Escape as Cancel or Done, and by Done.
  void ExpectClosing(const TableSheetScreenRow& row, bool cancelEnds) {
    TableSheetScreen screen(row);
    driver().Open(screen);
    screen.SendCommand(platform::IDCANCEL);
    EXPECT_EQ(screen.HasEnded(), cancelEnds);
    screen.Close();
    driver().Open(screen);
    driver().PressKey(Qt::Key_Escape);
    EXPECT_EQ(screen.Result(), cancelEnds ? platform::IDCANCEL : platform::IDOK);
    screen.Close();
    TableSheetScreen again(row);
    driver().Open(again);
    driver().PressOk();
    EXPECT_EQ(again.Result(), platform::IDOK);
    again.Close();
  }
};

TEST_F(TableSheets, TheCookingSheetsEachReadTheirFileWithTheirColumnsAndAlignments) {
  TableSheetScreen screen(kCookingUnitsScreen);
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"Mensurix");
  EXPECT_EQ(ComboTexts(*screen.Combo(SheetListIds::kSheets)),
            (Texts{u"Metric Measures", u"Fluid Measures (US)", u"Dry Measures (US)", u"Oven Temperatures"}));
  ListViewControl& list = List(screen);
  ExpectSheet(list, {{u"Measure", u"Symbol", u"mL"}, {80, 80, 55}, {L, L, R}, 9, u"Millilitre | mL | 1"});
  EXPECT_EQ(RowText(list, 8), u"Litre | L | 1000");
  EXPECT_EQ(list.EvenRowShade(), QColor(207, 217, 246));
  EXPECT_TRUE(list.HeadingsShown());

  ChooseSheet(u"Fluid Measures (US)");
  ExpectSheet(list, {{u"Unit", u"Symbol", u"Equals", u"fl oz", u"mL"}, {70, 70, 65, 55, 55}, {L, L, L, R, R}, 8,
                     u"Teaspoon | tsp | 1/3 tbsp | 1/6 | 4.93"});
  ChooseSheet(u"Dry Measures (US)");
  ExpectSheet(list, {{u"Unit", u"Symbol", u"Equals", u"cu in", u"Litres"}, {70, 70, 65, 60, 55}, {L, L, L, R, R}, 5,
                     u"Dry pint | pt | 1/2 dry qt | 33.60 | 0.551"});
  ChooseSheet(u"Oven Temperatures");
  ExpectSheet(list, {{u"Fahrenheit", u"Celsius", u"Gas mark", u"Oven"}, {55, 65, 80, 100}, {L, L, L, L}, 11,
                     u"225 \u00B0F | 107 \u00B0C | Gas mark 1/4 | Very cool"});
  ChooseSheet(u"Metric Measures");
  ExpectSheet(list, {{u"Measure", u"Symbol", u"mL"}, {80, 80, 55}, {L, L, R}, 9, u"Millilitre | mL | 1"});
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(TableSheets, ASheetWhoseFileIsMissingIsEmptyAndTheOthersStillLoad) {
  CopyShippedFile("MetricCook.dat");
  CopyShippedFile("OvenTemp.dat");
  WriteBytes("UsDryCook.dat", "");
  TableSheetScreen screen(kCookingUnitsScreen);
  driver().Open(screen);
  ListViewControl& list = List(screen);
  EXPECT_EQ(list.ItemCount(), 9);
  for (const std::u16string_view empty : {u"Fluid Measures (US)", u"Dry Measures (US)"}) {
    ChooseSheet(empty);
    EXPECT_EQ(list.ColumnCount(), 0) << platform::ToQString(empty).toStdString();
    EXPECT_EQ(list.ItemCount(), 0);
  }
  ChooseSheet(u"Oven Temperatures");
  EXPECT_EQ(list.ColumnCount(), 4);
  EXPECT_EQ(list.ItemCount(), 11);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  screen.Close();
}

TEST_F(TableSheets, TheDisplayStandardsSheetIsReadAgainWhenChosenAgainAndHelpOpensAtItsSection) {
  CopyShippedFile("ScrRes.dat");
  CopyShippedFile("Mensurix.htm");
  TableSheetScreen screen(kDisplayStandardsScreen);
  driver().Open(screen);
  EXPECT_EQ(ComboTexts(*screen.Combo(SheetListIds::kSheets)), (Texts{u"Computer Display Standards"}));
  ListViewControl& list = List(screen);
  ExpectSheet(list, {{u"Standard", u"Resolution", u"Aspect"}, {80, 90, 56}, {L, R, R}, 26, u"QQVGA | 160 x 120 | 4:3"});
  EXPECT_EQ(RowText(list, 25), u"8K UHD | 7680 x 4320 | 16:9");

  WriteUtf16File("ScrRes.dat", u"Name\tSize\tRatio\r\nTiny\t1 x 1\t1:1\r\n");
  ChooseSheet(u"Computer Display Standards");
  ExpectSheet(list, {{u"Name", u"Size", u"Ratio"}, {80, 90, 56}, {L, R, R}, 1, u"Tiny | 1 x 1 | 1:1"});

  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith(QStringLiteral("#display")));
  screen.Close();
}

TEST_F(TableSheets, TheHdtvSystemsAndDvdRegionsAreTwoSheets) {
  TableSheetScreen screen(kHdtvDvdScreen);
  driver().Open(screen);
  EXPECT_EQ(ComboTexts(*screen.Combo(SheetListIds::kSheets)), (Texts{u"HDTV Systems", u"DVD Region Codes"}));
  ListViewControl& list = List(screen);
  ExpectSheet(list, {{u"Format", u"Picture"}, {120, 140}, {L, L}, 9, u"480i (NTSC SD) | 720 x 480 interlaced"});
  ChooseSheet(u"DVD Region Codes");
  ExpectSheet(list, {{u"Area", u"Region"}, {80, 90}, {L, R}, 35, u"All regions | 0"});
  EXPECT_EQ(RowText(list, 34), u"Aircraft, ships | 8");
  screen.Close();
}

TEST_F(TableSheets, TheWireGaugesAreOneSheet) {
  TableSheetScreen screen(kWireGaugesScreen);
  driver().Open(screen);
  EXPECT_EQ(ComboTexts(*screen.Combo(SheetListIds::kSheets)), (Texts{u"American wire gauge sizes"}));
  ListViewControl& list = List(screen);
  ExpectSheet(list, {{u"AWG", u"Dia. (in)", u"Dia. (mm)"}, {80, 70, 76}, {L, R, R}, 44, u"0000 (4/0) | 0.4600 | 11.68"});
  EXPECT_EQ(RowText(list, 43), u"40 | 0.003145 | 0.07987");
  screen.Close();
}

TEST_F(TableSheets, TheHdtvAndWireGaugeScreensEndOnCancelTooTheOthersOnlyOnDone) {
  ExpectClosing(kHdtvDvdScreen, true);
  ExpectClosing(kWireGaugesScreen, true);
  ExpectClosing(kCookingUnitsScreen, false);
  ExpectClosing(kDisplayStandardsScreen, false);
}

}  // namespace
}  // namespace mx::refs
