// The References list's last nine entries open their screens with the shipped data, and every
// file missing or empty leaves its list empty without a message.

#include "RefsUiFixture.h"

#include "platform/qt/Text.h"
#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/TableSheetScreens.h"
#include "refs/ui/VoltagesScreen.h"

#include <functional>
#include <memory>

namespace mx::refs {
namespace {

using platform::ListViewControl;

class SecondHalfScreens : public test::ReferenceScreenTest {};

TEST_F(SecondHalfScreens, EachEntryRunsItsScreenModallyWithTheShippedData) {
  struct Entry {
    std::u16string_view title;
    int dialogId;
    std::function<bool(platform::Page&)> isItsScreen;
    std::u16string sheet;     // the combo box's text, empty for none
    std::u16string firstRow;  // of list view 1018
  };
  const Entry entries[] = {
      {u"Clothing care labels", 105, [](platform::Page& p) { return dynamic_cast<CareLabelsScreen*>(&p) != nullptr; }, u"(All Labels)",
       u""},
      {u"Names of large numbers", 107, [](platform::Page& p) { return dynamic_cast<LargeNumbersScreen*>(&p) != nullptr; }, u"",
       u"thousand | 10^3 | 10^3"},
      {u"Digital display standards", 105, [](platform::Page& p) { return dynamic_cast<TableSheetScreen*>(&p) != nullptr; },
       u"Computer Display Standards", u"QQVGA | 160 x 120 | 4:3"},
      {u"HDTV systems and DVD regions", 105, [](platform::Page& p) { return dynamic_cast<TableSheetScreen*>(&p) != nullptr; }, u"HDTV Systems",
       u"480i (NTSC SD) | 720 x 480 interlaced"},
      {u"World voltages and sockets", 120, [](platform::Page& p) { return dynamic_cast<VoltagesScreen*>(&p) != nullptr; },
       u"World Voltage & Socket Reference", u"Afghanistan | 220 V | 50 Hz | C, F"},
      {u"American wire gauge sizes", 105, [](platform::Page& p) { return dynamic_cast<TableSheetScreen*>(&p) != nullptr; },
       u"American wire gauge sizes", u"0000 (4/0) | 0.4600 | 11.68"},
      {u"Clothing sizes", 105, [](platform::Page& p) { return dynamic_cast<ClothingSizesScreen*>(&p) != nullptr; },
       u"Women Dress Sizes", u"0 | 4 | 32 | 36 | 30 | 4 | 5 | 44"},
      {u"Cooking units", 105, [](platform::Page& p) { return dynamic_cast<TableSheetScreen*>(&p) != nullptr; }, u"Metric Measures",
       u"Millilitre | mL | 1"},
      {u"Wedding anniversary gifts", 107, [](platform::Page& p) { return dynamic_cast<AnniversariesScreen*>(&p) != nullptr; }, u"",
       u"1st | Paper | Clocks"},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(platform::ToQString(entry.title).toStdString());
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      opened = entry.isItsScreen(page);
      EXPECT_EQ(page.DialogId(), entry.dialogId);
      EXPECT_EQ(page.WindowText(), u"Mensurix");
      const platform::ComboControl* combo = page.Combo(kControlCombo);
      EXPECT_EQ(combo ? combo->Text() : u"", entry.sheet);
      const ListViewControl* list = page.List(res::kControlList);
      ASSERT_NE(list, nullptr);
      EXPECT_GT(list->ItemCount(), 0);
      if (!entry.firstRow.empty()) {
        EXPECT_EQ(RowText(*list, 0), entry.firstRow);
      }
      driver().PressOk();
    });
    EXPECT_TRUE(OpenReference(entry.title));
    EXPECT_TRUE(opened);
  }
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
}

TEST_F(SecondHalfScreens, EveryFileMissingOrEmptyLeavesAnEmptyListWithoutAMessage) {
  struct Screen {
    const char* file;
    std::function<std::unique_ptr<ReferenceScreen>()> make;
    int columns;  // what the list keeps without its file
  };
  const Screen screens[] = {
      {"wLabels.dat", [] { return std::make_unique<CareLabelsScreen>(); }, 1},
      {"VoltPlugs.dat", [] { return std::make_unique<VoltagesScreen>(); }, 0},
      {"LargeNum.dat", [] { return std::make_unique<LargeNumbersScreen>(); }, 0},
      {"WedAnni.dat", [] { return std::make_unique<AnniversariesScreen>(); }, 0},
      {"ScrRes.dat", [] { return std::make_unique<TableSheetScreen>(kDisplayStandardsScreen); }, 0},
      {"hdtvsys.dat", [] { return std::make_unique<TableSheetScreen>(kHdtvDvdScreen); }, 0},
      {"WireGauges.dat", [] { return std::make_unique<TableSheetScreen>(kWireGaugesScreen); }, 0},
      {"MetricCook.dat", [] { return std::make_unique<TableSheetScreen>(kCookingUnitsScreen); }, 0},
  };
  UseOwnDataFolder();
  for (const Screen& s : screens) {
    for (const std::string_view bytes : {std::string_view("-"), std::string_view(""), std::string_view("\xFF\xFE", 2)}) {
      SCOPED_TRACE(std::string(s.file) + (bytes == "-" ? " missing" : " of " + std::to_string(bytes.size()) + " bytes"));
      if (bytes != "-") WriteBytes(s.file, bytes);
      std::unique_ptr<ReferenceScreen> screen = s.make();
      driver().Open(*screen);
      EXPECT_EQ(screen->ListView()->ItemCount(), 0);
      EXPECT_EQ(screen->ListView()->ColumnCount(), s.columns);
      EXPECT_TRUE(driver().messageBoxes.shown.empty());
      screen->Close();
    }
  }
}

}  // namespace
}  // namespace mx::refs
