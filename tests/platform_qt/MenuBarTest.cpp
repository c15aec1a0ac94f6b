/*
 * Drives a page's soft-key bar and its popup menus, built from constexpr menu resources, and
 * compares what the page hears with what the bar shows. A test opens a MenuPage on the driver,
 * gives it a bar with MakeMenuBar, then acts through ChooseMenu or PressButton. MenuPage records
 * commands and opening popups, and decides about Paste at the moment a popup opens. Bar buttons
 * are addressed by index, while enabling, item texts and check marks go by command id. After
 * PressButton the event loop has to run once before OpenMenu is read.
 */
#include "ScreenDriver.h"
#include "platform/qt/MenuBar.h"

#include <gtest/gtest.h>

namespace mx::platform {
namespace {

constexpr res::MenuItem kEdit[] = {{40024, u"Copy"}, {40025, u"Paste"}};
// The order matters, because tests index the actions of the built menu: 0 is Swap Unit, 1 the
// separator (id 0 and no text), 2 the Edit submenu (id 0 with its own item list), 3 Calculator, 4
// Options.
constexpr res::MenuItem kMenuItems[] = {
    {40081, u"Swap Unit"}, {0, u""}, {0, u"Edit", kEdit}, {40082, u"Calculator"}, {40026, u"Options..."},
};
constexpr res::PopupMenu kPopups[] = {{u"Menu", kMenuItems}};
constexpr res::Menu kMenu{128, kPopups};
// A popupIndex of -1 marks a button that sends its command; 0 and up picks one of the menu's
// popups, so button 1 drops down kPopups[0].
constexpr res::MenuBarButton kButtons[] = {
    {.stringId = 0, .command = 40040, .popupIndex = -1, .imageIndex = -1},
    {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
};
constexpr res::MenuBar kBar{59394, 128, kButtons};
constexpr res::MenuBarButton kFourButtons[] = {
    {.stringId = 0, .command = 40040, .popupIndex = -1, .imageIndex = -1},
    {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
    {.stringId = 0, .command = 40076, .popupIndex = -1, .imageIndex = -1, .startsDisabled = true},
    {.stringId = 0, .command = 40081, .popupIndex = -1, .imageIndex = 0},
};
constexpr res::MenuBar kFourBar{128, 128, kFourButtons};
constexpr res::DialogTemplate kDialog{902, u"Menus", u"Tahoma", 8, 160, 150, {}};

class MenuPage : public Page {
 public:
  MenuPage() : Page(kDialog) {}
  std::vector<int> commands;
  std::vector<std::u16string> popups;
  bool allowPaste = false;
  MX_MESSAGE_MAP(MenuPage, Page)
  bool Log(Message& m) {
    // Returning false leaves the message unhandled, so the rows after the chain row, and then
    // Page, still get it.
    if (m.code == WM_COMMAND) commands.push_back(m.id);
    return false;
  }
  void OnPopup(Message& m) {
    const MenuPopup& popup = *m.Data<MenuPopup>();
    popups.emplace_back(popup.text);
    // This runs for every popup that opens, not just for Edit, so Paste is already settled when
    // the outer Menu opens. Changing allowPaste has no effect until the next popup asks.
    popup.bar->EnableCommand(40025, allowPaste);
  }
};

std::span<const MessageEntry<MenuPage>> MenuPage::Messages() {
  static constexpr MessageEntry<MenuPage> kMessages[] = {
      Chain(&MenuPage::Log),
      OnMessage(WM_INITMENUPOPUP, &MenuPage::OnPopup),
  };
  return kMessages;
}

TEST(MenuBar, SoftKeysSendCommandsAndPopupsAskTheirOwnerFirst) {
  test::ScreenDriver driver;
  MenuPage page;
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kBar, &kMenu);
  bar.SetButtonText(0, u"Unit");
  bar.SetButtonText(1, u"Menu");
  EXPECT_EQ(bar.ButtonCount(), 2);
  EXPECT_TRUE(bar.IsDropDown(1));
  EXPECT_TRUE(bar.Widget()->isVisible());

  EXPECT_TRUE(driver.ChooseMenu(40040));
  EXPECT_FALSE(driver.IsMenuEnabled(40025));
  // Compared before the calls below, since each later search for an item asks the owner again and
  // would lengthen the list.
  EXPECT_EQ(page.popups, (std::vector<std::u16string>{u"Menu", u"Edit"}));  // opened down to it
  EXPECT_FALSE(driver.ChooseMenu(40025));
  page.allowPaste = true;
  EXPECT_TRUE(driver.ChooseMenu(40025));  // in the Edit submenu
  EXPECT_TRUE(driver.ChooseMenu(40081));
  // The refused attempt at 40025 left no entry; only the one made after allowPaste was set did.
  EXPECT_EQ(page.commands, (std::vector<int>{40040, 40025, 40081}));
}

TEST(MenuBar, APressedDropDownOpensItsPopupWithItemsEnabledAsTheOwnerSays) {
  test::ScreenDriver driver;
  MenuPage page;
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kBar, &kMenu);
  bar.PressButton(1);
  driver.Pump();
  QMenu* menu = bar.OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 5);
  EXPECT_TRUE(menu->actions()[1]->isSeparator());
  QMenu* edit = menu->actions()[2]->menu();
  ASSERT_NE(edit, nullptr);
  // popup() shows the submenu and returns, where exec() would block the test in a loop of its own.
  // Showing it is what brings the second entry, Edit, into the page's list.
  edit->popup(QPoint(0, 0));
  driver.Pump();
  EXPECT_EQ(page.popups, (std::vector<std::u16string>{u"Menu", u"Edit"}));
  // Copy keeps its enabled state because OnPopup touches 40025 alone.
  EXPECT_TRUE(edit->actions()[0]->isEnabled());
  EXPECT_FALSE(edit->actions()[1]->isEnabled());
  edit->actions()[0]->trigger();
  driver.Pump();
  EXPECT_EQ(page.commands, (std::vector<int>{40024}));
}

TEST(MenuBar, ImageButtonsTooltipsAndDisabledButtons) {
  test::ScreenDriver driver;
  MenuPage page;
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kFourBar, &kMenu);
  QPixmap swap(16, 16);
  swap.fill(Qt::blue);
  bar.SetButtonImage(3, QIcon(swap));
  bar.SetButtonTooltip(3, u"Swap units");
  EXPECT_EQ(bar.ButtonTooltip(3), u"Swap units");
  EXPECT_FALSE(bar.ButtonImage(3).isNull());
  // A refused choice sends nothing, which is why the final list holds 40076 once. Enabling goes by
  // command id, although the images and tooltips above go by button index 3.
  EXPECT_FALSE(driver.ChooseMenu(40076));  // starts disabled
  bar.EnableCommand(40076, true);
  EXPECT_TRUE(driver.ChooseMenu(40076));
  EXPECT_TRUE(driver.ChooseMenu(40081));
  EXPECT_EQ(page.commands, (std::vector<int>{40076, 40081}));
}

// The owner renames items and checks them as the popup opens; what it set shows in the menu.
TEST(MenuBar, ItemsShowTheTextsAndCheckMarksTheOwnerGives) {
  test::ScreenDriver driver;
  MenuPage page;
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kBar, &kMenu);
  EXPECT_EQ(bar.CommandText(40081), u"Swap Unit");
  EXPECT_FALSE(bar.IsCommandChecked(40082));
  // Set while the menu is closed, so the texts must still be there when it opens. 40024 sits in
  // the nested Edit list, so finding it means looking below the top level.
  bar.SetCommandText(40081, u"Swap USD");
  bar.SetCommandText(40024, u"Copy CAD");
  bar.CheckCommand(40082, true);
  bar.SetCommandText(40040, u"not an item");  // a command button has no item text

  bar.PressButton(1);
  driver.Pump();
  QMenu* menu = bar.OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Swap USD"));
  EXPECT_EQ(menu->actions()[2]->menu()->actions()[0]->text(), QStringLiteral("Copy CAD"));
  // An item becomes checkable by being given a check mark: Calculator was, Options was not.
  EXPECT_TRUE(menu->actions()[3]->isCheckable());
  EXPECT_TRUE(menu->actions()[3]->isChecked());
  EXPECT_FALSE(menu->actions()[4]->isCheckable());
  bar.CheckCommand(40082, false);  // while open too
  EXPECT_FALSE(menu->actions()[3]->isChecked());
  EXPECT_EQ(bar.CommandText(40040), u"");
  menu->close();
}

TEST(MenuBar, ADropDownDisabledByItsCommandOpensNothing) {
  static constexpr res::MenuBarButton kTools[] = {
      {.stringId = 0, .command = 101, .popupIndex = -1, .imageIndex = -1},
      {.stringId = 0, .command = 40001, .popupIndex = 0, .imageIndex = -1},
  };
  static constexpr res::MenuBar kToolsBar{119, 128, kTools};
  test::ScreenDriver driver;
  MenuPage page;
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kToolsBar, &kMenu);
  // This drop-down has a command as well as a popup, so 40001 serves as the handle for disabling
  // it. Button 0, with another command, must stay enabled.
  EXPECT_TRUE(bar.IsButtonEnabled(1));
  bar.EnableCommand(40001, false);
  EXPECT_FALSE(bar.IsButtonEnabled(1));
  EXPECT_TRUE(bar.IsButtonEnabled(0));
  bar.PressButton(1);
  driver.Pump();
  EXPECT_EQ(bar.OpenMenu(), nullptr);
  // The owner is not even asked: a disabled drop-down stops before WM_INITMENUPOPUP is sent.
  EXPECT_TRUE(page.popups.empty());
}

TEST(MenuBar, TheDeviceShowsTheTopPagesBar) {
  test::ScreenDriver driver;
  MenuPage below;
  driver.Open(below);
  MenuBar& belowBar = below.MakeMenuBar(kBar, &kMenu);
  MenuPage above;
  driver.Open(above);
  // An empty bar still counts as the top page's bar and hides the one below.
  MenuBar& aboveBar = above.MakeEmptyMenuBar();
  EXPECT_TRUE(aboveBar.IsEmpty());
  EXPECT_TRUE(aboveBar.Widget()->isVisible());
  EXPECT_FALSE(belowBar.Widget()->isVisible());
  above.Close();
  // No Pump comes before this check, so the lower bar has to return within Close itself.
  EXPECT_TRUE(belowBar.Widget()->isVisible());
}

}  // namespace
}  // namespace mx::platform
