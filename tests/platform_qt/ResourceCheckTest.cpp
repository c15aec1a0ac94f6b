#include "ScreenDriver.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/ResourceCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kControls[] = {
    {102, res::ControlKind::Edit, 4, 4, 100, 13, u""},
    {101, res::ControlKind::PushButton, 4, 20, 60, 16, u"Convert"},
};
constexpr res::DialogTemplate kDialog{904, u"Check", u"Tahoma", 8, 160, 150, kControls};
constexpr res::MenuItem kEdit[] = {{40024, u"Copy"}, {40025, u"Paste"}};
constexpr res::PopupMenu kPopups[] = {{u"Edit", kEdit}};
constexpr res::Menu kMenu{904, kPopups};
constexpr res::MenuBarButton kButtons[] = {
    {.stringId = 0, .command = 40040, .popupIndex = -1, .imageIndex = -1},
    {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
};
constexpr res::MenuBar kBar{904, 904, kButtons};

// A screen as the program's screens are made: its base names OK, the menu bar's Cancel and a
// notification of its field; it names its button, a popup item, a soft key, a range of
// commands, a control its template lacks and a command its bar lacks.
class BaseScreen : public Page {
 public:
  BaseScreen() : Page(kDialog) {}
  MX_MESSAGE_MAP(BaseScreen, Page)

 public:
  void OnAny() {}
  void OnCode(Message&) {}
};

std::span<const MessageEntry<BaseScreen>> BaseScreen::Messages() {
  static constexpr MessageEntry<BaseScreen> kMessages[] = {
      OnCommand(IDOK, &BaseScreen::OnAny),
      OnCommand(IDM_SHAREDCANCEL, &BaseScreen::OnAny),
      OnCommandCode(102, EN_CHANGE, &BaseScreen::OnCode),
  };
  return kMessages;
}

class CheckedScreen : public BaseScreen {
  MX_MESSAGE_MAP(CheckedScreen, BaseScreen)

 public:
  void OnCommandSeen() {}
  void OnNotification(Message&) {}
  void OnRange(int) {}
};

std::span<const MessageEntry<CheckedScreen>> CheckedScreen::Messages() {
  static constexpr MessageEntry<CheckedScreen> kMessages[] = {
      OnCommand(101, &CheckedScreen::OnCommandSeen),
      OnCommand(40025, &CheckedScreen::OnCommandSeen),
      OnCommand(40040, &CheckedScreen::OnCommandSeen),
      OnCommandRange(3000, 3009, &CheckedScreen::OnRange),
      OnNotify(1018, NM_CLICK, &CheckedScreen::OnNotification),
      OnCommand(40052, &CheckedScreen::OnCommandSeen),
  };
  return kMessages;
}

TEST(ResourceCheck, NamesWhatAScreensMapNamesAndItsResourcesLack) {
  test::ScreenDriver driver;
  CheckedScreen screen;
  driver.Open(screen);
  screen.MakeMenuBar(kBar, &kMenu);
  EXPECT_EQ(MissingResources(screen),
            (std::vector<std::string>{"a notification of control 1018, which dialog 904 lacks",
                                      "command 40052 is neither a control of dialog 904 nor on its menu bar"}));

  // Without its menu bar the popup item and the soft key are missing too.
  screen.MakeEmptyMenuBar();
  EXPECT_EQ(MissingResources(screen).size(), 4u);
  screen.Close();
}

// A page asked for by a dialog id no table declares stops a debug build at once; elsewhere the
// page is blank and the check names it.
TEST(ResourceCheck, AnUnknownDialogIdFailsLoudly) {
  test::ScreenDriver driver;
#ifdef NDEBUG
  Page page(9999);
  EXPECT_EQ(MissingResources(page), (std::vector<std::string>{"dialog 9999 has no template"}));
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Page page(9999), "no dialog template");
#endif
}

}  // namespace
}  // namespace mx::platform
