#include "app/resources/ProgramResources.h"
#include "app/screens/AboutIds.h"
#include "screenparts/OptionsIds.h"
#include "app/screens/AppIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "units/ui/UnitListIds.h"
#include "units/ui/UnitScreenIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mx::res {
namespace {

// The program's tables, joined as its start joins them.
class ProgramTables : public ::testing::Environment {
 public:
  void SetUp() override { InstallProgramResources(); }
};
const auto* const kInstalled = ::testing::AddGlobalTestEnvironment(new ProgramTables);

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + std::to_string(static_cast<int>(c));
    }
  }
  return out;
}

struct StringCase {
  int id;
  std::u16string_view text;
};

// Transcribed from the program's own texts, independently of the table under test.
const StringCase kQuotedStrings[] = {
    {3, u"From:"}, {4, u"To:"}, {12, u"Invalid value."}, {16, u"References"},
    {17, u"Calculations"}, {128, u"Mensurix"},
    {100, u"(Unlimited)"}, {101, u"2"}, {102, u"4"}, {103, u"6"}, {104, u"8"},
    {40003, u"Tools"}, {40008, u"Convert"}, {40009, u"Clear All"}, {40023, u"Edit"},
    {40041, u"Unit"}, {40071, u"Find"}, {40075, u"Find Again"}, {40081, u"Swap units"},
    {40090, u"About"}, {40091, u"Calculate"}, {59280, u"Done"}, {59281, u"Cancel"},
    {59282, u"Menu"}, {59283, u"Unit"},
};

TEST(StringTable, EveryQuotedStringReadsLetterForLetter) {
  for (const StringCase& c : kQuotedStrings) {
    EXPECT_EQ(Utf8(LoadString(c.id)), Utf8(c.text)) << "string " << c.id;
  }
}

TEST(StringTable, UnknownIdReadsEmpty) {
  EXPECT_TRUE(LoadString(0).empty());
  EXPECT_TRUE(LoadString(5).empty());
  EXPECT_TRUE(LoadString(-1).empty());
}

const ControlTemplate* Control(const DialogTemplate& dialog, int id) {
  for (const ControlTemplate& c : dialog.controls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

struct Placed {
  int id;
  ControlKind kind;
  int x, y, cx, cy;
  std::u16string_view text;
};

void ExpectLayout(int dialogId, const std::vector<Placed>& expected) {
  const DialogTemplate* dialog = FindDialog(dialogId);
  ASSERT_NE(dialog, nullptr) << "dialog " << dialogId;
  ASSERT_EQ(dialog->controls.size(), expected.size()) << "dialog " << dialogId;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ControlTemplate& got = dialog->controls[i];
    const Placed& want = expected[i];
    SCOPED_TRACE("dialog " + std::to_string(dialogId) + " control " + std::to_string(i));
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ((std::vector{got.x, got.y, got.cx, got.cy}),
              (std::vector{want.x, want.y, want.cx, want.cy}));
    EXPECT_EQ(Utf8(got.text), Utf8(want.text));
  }
}

TEST(DialogTemplates, OptionsAndAboutAsDesigned) {
  const DialogTemplate* options = FindDialog(OptionsIds::kDialog);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Utf8(options->caption), "Mensurix");
  EXPECT_EQ(Utf8(options->fontFace), "Tahoma");
  EXPECT_EQ(options->fontPoints, 8);
  EXPECT_EQ(options->cx, 160);
  EXPECT_EQ(options->cy, 113);
  ExpectLayout(OptionsIds::kDialog, {
      {1083, ControlKind::Label, 2, 2, 81, 8, u"Display Options"},
      {1015, ControlKind::CheckBox, 2, 15, 80, 14, u"Digit grouping"},
      // Wide enough for its text at 131 dpi too, where the font is wider for its dialog units.
      {-1, ControlKind::Label, 2, 34, 92, 8, u"Number of decimal places:"},
      {1016, ControlKind::ComboDropDownList, 95, 33, 62, 71, u""},
      {-1, ControlKind::Label, 2, 47, 83, 21, u"(Except for monetary amounts)"},
  });

  const DialogTemplate* about = FindDialog(AboutIds::kDialog);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(Utf8(about->caption), "About");
  EXPECT_EQ(about->fontPoints, 8);
  EXPECT_EQ(about->cx, 160);
  EXPECT_EQ(about->cy, 113);
  ExpectLayout(AboutIds::kDialog, {
      {-1, ControlKind::Icon, 2, 6, 20, 20, u""},
      {1050, ControlKind::Label, 30, 6, 118, 8, u"Mensurix"},
      {-1, ControlKind::Label, 30, 15, 26, 8, u"Version"},
      {-1, ControlKind::Label, 56, 15, 59, 8, u"4.20.193.4"},
  });
  EXPECT_EQ(about->controls[0].iconId, kIconProgram);
}

TEST(DialogTemplates, ListsSortOnlyWhereTheScreensSayTheyDo) {
  const DialogTemplate* lists = FindDialog(kDialogList);
  ASSERT_NE(lists, nullptr);
  EXPECT_EQ(Utf8(lists->caption), "Mensurix");
  ASSERT_EQ(lists->controls.size(), 1u);
  const ControlTemplate& list = lists->controls[0];
  EXPECT_EQ(list.id, kControlList);
  EXPECT_EQ(list.kind, ControlKind::ListView);
  const std::uint32_t report = kNoHeader | kSingleSelection | kShowSelectionAlways;
  EXPECT_EQ(list.style & report, report);
  EXPECT_TRUE(list.style & kSortAscending);

  const DialogTemplate* units = FindDialog(units::UnitListIds::kDialog);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(Utf8(units->caption), "Mensurix");
  EXPECT_EQ(units->fontPoints, 9);
  ASSERT_EQ(units->controls.size(), 1u);
  EXPECT_EQ(units->controls[0].id, kControlList);
  EXPECT_EQ(units->controls[0].style & report, report);
  EXPECT_FALSE(units->controls[0].style & kSortAscending);
}

TEST(DialogTemplates, UnitScreenAsDesigned) {
  const DialogTemplate* unit = FindDialog(units::UnitScreenIds::kDialog);
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(unit->caption.empty());
  EXPECT_EQ(unit->fontPoints, 8);
  using K = ControlKind;
  ExpectLayout(units::UnitScreenIds::kDialog, {
      {1051, K::Label, 2, 25, 22, 8, u"From:"},
      {102, K::Edit, 28, 23, 100, 13, u""},
      {1112, K::OwnerDrawButton, 26, 20, 127, 29, u""},
      {1052, K::Label, 2, 57, 22, 8, u"To:"},
      {104, K::Edit, 28, 55, 100, 13, u""},
      {1113, K::OwnerDrawButton, 26, 51, 127, 29, u""},
      {101, K::OwnerDrawButton, 93, 84, 60, 16, u"Convert"},
      {3007, K::OwnerDrawButton, 2, 84, 18, 16, u"7"},
      {3008, K::OwnerDrawButton, 22, 84, 18, 16, u"8"},
      {3009, K::OwnerDrawButton, 42, 84, 18, 16, u"9"},
      {3004, K::OwnerDrawButton, 2, 101, 18, 16, u"4"},
      {3005, K::OwnerDrawButton, 22, 101, 18, 16, u"5"},
      {3006, K::OwnerDrawButton, 42, 101, 18, 16, u"6"},
      {3001, K::OwnerDrawButton, 2, 119, 18, 16, u"1"},
      {3002, K::OwnerDrawButton, 22, 119, 18, 16, u"2"},
      {3003, K::OwnerDrawButton, 42, 119, 18, 16, u"3"},
      {108, K::OwnerDrawButton, 62, 119, 25, 16, u"<-"},
      {3000, K::OwnerDrawButton, 2, 136, 18, 16, u"0"},
      {106, K::OwnerDrawButton, 22, 136, 18, 16, u"."},
      {107, K::OwnerDrawButton, 42, 136, 18, 16, u"-"},
      {1014, K::OwnerDrawButton, 62, 136, 25, 16, u"C"},
  });
  EXPECT_TRUE(Control(*unit, 1051)->style & kHidden);
  EXPECT_TRUE(Control(*unit, 1052)->style & kHidden);
  EXPECT_TRUE(Control(*unit, 104)->style & kReadOnly);
  EXPECT_FALSE(Control(*unit, 102)->style & kReadOnly);
}

TEST(DialogTemplates, EveryControlLiesInsideItsDialog) {
  for (int id : {AboutIds::kDialog, OptionsIds::kDialog, kDialogList, units::UnitScreenIds::kDialog, units::UnitListIds::kDialog}) {
    EXPECT_NE(FindDialog(id), nullptr) << "dialog " << id;
  }
  for (const DialogTemplate& each : Resources().dialogs) {
    const DialogTemplate* dialog = &each;
    const int id = dialog->id;
    EXPECT_EQ(FindDialog(id), dialog);
    std::set<int> ids;
    for (const ControlTemplate& c : dialog->controls) {
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x + c.cx, dialog->cx) << "dialog " << id << " control " << c.id;
      // A combo box's height is that of its dropped list, which may reach past the dialog.
      if (c.kind != ControlKind::ComboDropDownList && c.kind != ControlKind::ComboDropDown) {
        EXPECT_LE(c.y + c.cy, dialog->cy) << "dialog " << id << " control " << c.id;
      }
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second) << "twice: " << c.id;
      }
    }
  }
  EXPECT_EQ(FindDialog(9999), nullptr);
}

// The labels of each bar, left to right, as read through the string table; "[image]" for a
// key that shows an image, "v" after a drop-down key, with its popup's items.
std::string DescribeItems(std::span<const MenuItem> items) {
  std::string out;
  for (const MenuItem& item : items) {
    if (!out.empty()) out += ", ";
    if (item.command == 0 && item.text.empty()) {
      out += "-";
    } else if (!item.submenu.empty()) {
      out += Utf8(item.text) + " {" + DescribeItems(item.submenu) + "}";
    } else {
      out += Utf8(item.text) + " " + std::to_string(item.command);
    }
  }
  return out;
}

std::string DescribeBar(int barId) {
  const MenuBar* bar = FindMenuBar(barId);
  if (!bar) return "missing";
  const Menu* menu = bar->menuId ? FindMenu(bar->menuId) : nullptr;
  std::string out;
  for (const MenuBarButton& b : bar->buttons) {
    if (!out.empty()) out += "; ";
    out += b.imageIndex >= 0 ? "[image " + std::to_string(b.imageIndex) + "]"
                             : Utf8(LoadString(b.stringId));
    out += " " + std::to_string(b.command);
    if (b.startsDisabled) out += " disabled";
    if (b.popupIndex >= 0) {
      if (!menu || b.popupIndex >= static_cast<int>(menu->popups.size())) return "bad popup";
      const PopupMenu& popup = menu->popups[b.popupIndex];
      out += " v " + Utf8(popup.text) + " {" + DescribeItems(popup.items) + "}";
    }
  }
  return out;
}

TEST(MenuBars, EveryBarWithItsKeysAndPopups) {
  EXPECT_EQ(DescribeBar(107),
            "Convert 101; Tools 40001 v Tools {Swap  40113, Swap 40114, Swap 40115, Swap 40116, "
            "-, About Currency Data... 40053, Update Currency Data 40052, -, Edit {Copy Currency "
            "1 40035, Copy Currency 2 40036, Copy Currency 3 40037, Copy Currency 4 40038, Paste "
            "40025}, Modify Rates 40060, -, Add to favourites 40061, Remove from favourites 40062}");
  EXPECT_EQ(DescribeBar(108),
            "Convert 101; Edit 40023 v Edit {Base 1 40035, Base 2 40036, Base 3 40037, Paste "
            "40025}");
  EXPECT_EQ(DescribeBar(109), "Calculate 101; Clear All 1049");
  EXPECT_EQ(DescribeBar(111), "Convert 101; Clear All 1049");
  EXPECT_EQ(DescribeBar(116), "Find 40072; Find Again 40076 disabled");
  EXPECT_EQ(DescribeBar(119), "Convert 101; Tools 40001 v Tools {}");
  EXPECT_EQ(DescribeBar(120), "About 40004; Tools 40151 v Tools {Country card 40150}");
  EXPECT_EQ(DescribeBar(121), "Calculate 40082");
  EXPECT_EQ(DescribeBar(150), "Tools 40151 v Tools {Country card 40150}");
  EXPECT_EQ(DescribeBar(128),
            "Unit 40040; Edit 40023 v Edit {Copy 40024, Paste 40025}; Tools 40003 v Tools "
            "{Calculator 40082, Options... 40026, -, Recent 40083, Add to favourites 40084, Remove from "
            "favourites 40085}; [image 0] 40081");
  EXPECT_EQ(DescribeBar(59394),
            "Unit 40040; Menu 59282 v Menu {Swap Unit 40081, -, Edit {Copy 40024, Paste 40025}, "
            "Calculator 40082, Options... 40026, -, Recent 40083, Add to favourites 40084, Remove from "
            "favourites 40085}");
  EXPECT_EQ(DescribeBar(59137), "Done 59280");
  EXPECT_EQ(DescribeBar(59139), "Done 59280; Cancel 59281");
  EXPECT_EQ(DescribeBar(kMenuBarEmpty), "");
  EXPECT_EQ(FindMenuBar(110), nullptr);
}

TEST(MenuBars, EveryKeyCanBeFoundByItsCommandAndHasItsLabelAndPopup) {
  for (int id : {107, 108, 109, 111, 116, 119, 120, 121, 128, 150, 59137, 59139, 59394}) {
    EXPECT_NE(FindMenuBar(id), nullptr) << "bar " << id;
  }
  for (const MenuBar& bar : Resources().menuBars) {
    const int id = bar.id;
    EXPECT_EQ(FindMenuBar(id), &bar);
    const Menu* menu = bar.menuId ? FindMenu(bar.menuId) : nullptr;
    EXPECT_TRUE(bar.menuId == 0 || menu) << "bar " << id << " names menu " << bar.menuId;
    std::set<int> commands;
    for (const MenuBarButton& b : bar.buttons) {
      EXPECT_NE(b.command, 0) << "bar " << id;
      EXPECT_TRUE(commands.insert(b.command).second) << "bar " << id;
      EXPECT_TRUE(b.stringId == 0 || !LoadString(b.stringId).empty()) << "bar " << id << " label " << b.stringId;
      EXPECT_TRUE(b.popupIndex < 0 || (menu && b.popupIndex < static_cast<int>(menu->popups.size())))
          << "bar " << id << " popup " << b.popupIndex;
    }
  }
}

// Ctrl+Q exits; the desktop's View keys turn the window and zoom.
TEST(Accelerators, CtrlQExitsTheFrameAndTheViewKeysTurnAndZoom) {
  const AcceleratorTable* table = FindAccelerators(kAcceleratorsFrame);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->entries.size(), 6u);
  EXPECT_EQ(table->entries[0].key, u'Q');
  EXPECT_EQ(table->entries[0].modifiers, kCtrl);
  EXPECT_EQ(table->entries[0].command, kCommandExit);
  EXPECT_EQ(table->entries[1].key, u'R');
  EXPECT_EQ(table->entries[1].command, kCommandTurn);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(table->entries[i].command, kCommandZoomIn) << i;
  EXPECT_EQ(table->entries[5].key, u'-');
  EXPECT_EQ(table->entries[5].command, kCommandZoomOut);
  EXPECT_EQ(FindAccelerators(129), nullptr);
}

}  // namespace
}  // namespace mx::res
