// Every text the reference lists show, measured in the dialog font as the list view draws it at
// 96 dpi, against the width its column gets: nothing the program delivers may be cut off with
// "...", on the code lists and emergency numbers not even in portrait, elsewhere except in a
// column that takes the rest of a portrait screen.
//
// Assumed, as the list view paints today: a cell's text is inset scaled(2) on either side, a
// heading's by the style's header margin on either side, the dialog font is Tahoma 8 pt loaded by
// PrepareDeviceApplication(), the screen is 240 x 320 (portrait) or 320 x 240 (landscape) with a
// 13-pixel vertical scroll bar, and a picture row is one system icon (32 pixels) high.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "refs/Anniversaries.h"
#include "refs/CareLabels.h"
#include "refs/ClothingSizes.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"
#include "refs/HeaderLineTable.h"
#include "shared/text/LeadingInteger.h"
#include "refs/ListColumns.h"
#include "refs/PictureRows.h"
#include "refs/TableFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace mx::refs;

const fs::path kStage = MX_STAGE_DIR;

constexpr int kDpi = 96;
constexpr int kCellInset = 2;  // on either side of a cell's text, at 96 dpi
constexpr int kScrollBar = 13;
constexpr int kSystemIcon = 32;
struct Screen {
  const char* name;
  int width;
};
constexpr Screen kPortrait{"portrait", 240};
constexpr Screen kLandscape{"landscape", 320};

std::string Utf8Of(std::u16string_view text) { return mx::platform::Utf16ToUtf8(text).value(); }

// Texts that the program fixes letter for letter, with the column width beside them, and that do
// not fit. None now: the bra sheet's "International" (62 pixels) has a column of 66, not 60.
const std::set<std::string> kFixedTextsTooWide = {};

// One list as its screen shows it: its columns, its headings (none when it shows none) and rows.
struct ListCells {
  std::string name;
  std::vector<ColumnSpec> columns;
  std::vector<std::u16string> headings;
  std::vector<std::vector<std::u16string>> rows;
};

class CellWidths : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "mx_data_cells_test";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!QApplication::instance()) new QApplication(argc, argv);
    mx::platform::OverrideScreenDensity({kDpi, kDpi});
    mx::platform::PrepareDeviceApplication();
  }

  static int TextWidth(std::u16string_view text) {
    return QFontMetrics(mx::platform::SystemFont()).horizontalAdvance(mx::platform::ToQString(text));
  }

  // Fails for every text wider than its column on the screen, except, where portraitMayCut, in
  // a column whose width follows the screen's (the rest of it) on a portrait screen: those are
  // listed in longCells. tooWide collects the texts of kFixedTextsTooWide that are too wide.
  static void ExpectFits(const ListCells& list, const Screen& screen, bool portraitMayCut,
                         std::set<std::string>& longCells, std::set<std::string>& tooWide) {
    SCOPED_TRACE(list.name + ", " + screen.name);
    const std::vector<int> widths = ColumnPixelWidths(list.columns, {kDpi, screen.width, kScrollBar}, TextWidth);
    const int headerInset = QApplication::style()->pixelMetric(QStyle::PM_HeaderMargin);
    std::set<std::string> reported;
    const auto check = [&](const std::string& where, std::size_t column, std::u16string_view text, int inset) {
      const int room = widths[column] - 2 * inset;
      const int needed = TextWidth(text);
      if (needed <= room) return;
      const std::string cell = list.name + " " + where + " " + std::to_string(column) + ": \"" + Utf8Of(text) + "\"";
      const ColumnWidth rule = list.columns[column].width;
      if (portraitMayCut && rule == ColumnWidth::Rest && &screen == &kPortrait) {
        longCells.insert(cell + " (" + std::to_string(needed) + " of " + std::to_string(room) + " pixels)");
      } else if (kFixedTextsTooWide.count(cell)) {
        tooWide.insert(cell);
      } else if (reported.insert(cell).second) {
        ADD_FAILURE() << cell << " needs " << needed << " pixels, has " << room;
      }
    };
    for (std::size_t c = 0; c < list.headings.size() && c < widths.size(); ++c) {
      check("heading", c, list.headings[c], headerInset);
    }
    for (const std::vector<std::u16string>& row : list.rows) {
      for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) check("column", c, row[c], kCellInset);
    }
  }

  // The texts of kFixedTextsTooWide that the list holds and that are still too wide.
  static std::set<std::string> ExpectFitsOnBothScreens(const ListCells& list, bool portraitMayCut = true) {
    std::set<std::string> longCells, tooWide;
    EXPECT_FALSE(list.rows.empty()) << list.name << " shows nothing";
    ExpectFits(list, kLandscape, portraitMayCut, longCells, tooWide);
    ExpectFits(list, kPortrait, portraitMayCut, longCells, tooWide);
    for (const std::string& cell : longCells) std::cout << "[ long in portrait ] " << cell << '\n';
    return tooWide;
  }
};

std::vector<std::u16string> Texts(const std::vector<std::u16string_view>& views) {
  return {views.begin(), views.end()};
}

ListCells FixedColumnCells(const std::string& name, const FixedColumnLayout& layout, std::span<const ColumnSpec> columns) {
  ListCells list{name, {columns.begin(), columns.end()}, {}, {}};
  std::optional<FixedColumnList> read = ReadFixedColumnFile(kStage / name, layout);
  EXPECT_TRUE(read) << name;
  if (read) {
    for (const FixedColumnRow& row : read->rows) list.rows.push_back({std::u16string(row.name), std::u16string(row.code)});
  }
  return list;
}

TEST_F(CellWidths, DialingAndCountryCodes) {
  ExpectFitsOnBothScreens(FixedColumnCells("Countries.dat", kCountriesLayout, list_columns::kDialingCodes), false);
  ExpectFitsOnBothScreens(FixedColumnCells("CountryAbbr.dat", kCountryAbbrLayout, list_columns::kCountryCodes), false);
}

TEST_F(CellWidths, CityAreaCodes) {
  const CityAreaStore store = ReadCityAreaStore(kStage / "CityArea.dat");
  ListCells list{"CityArea.dat", {std::begin(list_columns::kCityAreaCodes), std::end(list_columns::kCityAreaCodes)}, {}, {}};
  for (const std::u16string& group : store.Groups()) {
    for (const CityAreaEntry& entry : store.EntriesOf(group)) list.rows.push_back({entry.city, mx::DecimalText(entry.areaCode)});
  }
  ExpectFitsOnBothScreens(list, false);
}

TEST_F(CellWidths, EmergencyNumbers) {
  const EmergencyStore store = ReadEmergencyStore(kStage / "EmerNums.dat");
  ListCells list{"EmerNums.dat", {std::begin(list_columns::kEmergencyNumbers), std::end(list_columns::kEmergencyNumbers)}, {}, {}};
  for (const std::u16string& country : store.Groups()) {
    for (const EmergencyEntry& entry : store.EntriesOf(country)) list.rows.push_back({entry.place, entry.service, entry.number});
  }
  ExpectFitsOnBothScreens(list, false);
}

TEST_F(CellWidths, HeaderLineTables) {
  for (const HeaderLineFile& file : kHeaderLineFiles) {
    const std::string name = Utf8Of(file.fileName);
    std::optional<HeaderLineTable> table = ReadHeaderLineTable(kStage / name, file.columns.size());
    ASSERT_TRUE(table) << name;
    ListCells list{name, {file.columns.begin(), file.columns.end()}, Texts(table->headings), {}};
    for (const std::vector<std::u16string_view>& row : table->rows) list.rows.push_back(Texts(row));
    // The names of large numbers are read whole on a portrait screen too.
    ExpectFitsOnBothScreens(list, file.fileName != kLargeNumFile.fileName);
  }
}

TEST_F(CellWidths, Anniversaries) {
  std::optional<AnniversaryTable> table = ReadAnniversaryTable(kStage / "WedAnni.dat");
  ASSERT_TRUE(table);
  ListCells list{"WedAnni.dat", {std::begin(list_columns::kAnniversaries), std::end(list_columns::kAnniversaries)},
                 Texts(table->headings), {}};
  for (const std::vector<std::u16string_view>& row : table->rows) list.rows.push_back(Texts(row));
  ExpectFitsOnBothScreens(list);
}

TEST_F(CellWidths, ClothingSizes) {
  std::set<std::string> tooWide;
  for (int sheet = 0; sheet < kSizeSheetCount; ++sheet) {
    ListCells list{"clothing sheet " + std::to_string(sheet), {}, {}, {}};
    for (int c = 0; c < SizeColumnCount(sheet); ++c) {
      list.columns.push_back({ColumnWidth::Pixels, SizeColumnWidth(sheet, c), ColumnAlign::Left});
      list.headings.emplace_back(SizeHeading(sheet, c));
    }
    for (int r = 0; r < SizeRowCount(sheet); ++r) {
      list.rows.emplace_back();
      for (int c = 0; c < SizeColumnCount(sheet); ++c) list.rows.back().emplace_back(SizeCell(sheet, r, c));
    }
    std::set<std::string> sheetTooWide = ExpectFitsOnBothScreens(list);
    tooWide.insert(sheetTooWide.begin(), sheetTooWide.end());
  }
  // Each exception still holds: a text that fits again leaves the list.
  EXPECT_EQ(tooWide, kFixedTextsTooWide);
}

// A care label's text is word-wrapped beside its two pictures and must not run past its row.
TEST_F(CellWidths, CareLabelTextsFitTheirRow) {
  std::optional<CareLabels> labels = ReadCareLabels(kStage / "wLabels.dat");
  ASSERT_TRUE(labels);
  const QFontMetrics metrics(mx::platform::SystemFont());
  for (const Screen& screen : {kPortrait, kLandscape}) {
    const std::vector<int> widths = ColumnPixelWidths(list_columns::kPictureRows, {kDpi, screen.width, kScrollBar}, TextWidth);
    const PictureRowLayout row = LayOutPictureRow({0, 0, widths[0], kSystemIcon}, kSystemIcon, kDpi);
    for (const std::vector<PictureEntry>& group : labels->groups) {
      for (const PictureEntry& entry : group) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, row.text.width, 1000), Qt::TextWordWrap,
                                                  mx::platform::ToQString(entry.text));
        EXPECT_LE(needed.height(), row.text.height) << screen.name << ": \"" << Utf8Of(entry.text) << "\"";
        EXPECT_LE(needed.width(), row.text.width) << screen.name << ": \"" << Utf8Of(entry.text) << "\"";
      }
    }
  }
}

}  // namespace
