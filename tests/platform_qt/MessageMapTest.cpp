/*
 * Checks how a window's message map routes what it is sent: a chain row sees messages first, then
 * rows match by command, range, notification code or message code, then the base class's map is
 * tried, and unhandled help climbs to the owner. ScreenWindow writes to the log it inherits from
 * BaseWindow, so one list shows the order in which chain, screen and base acted. Sending
 * dispatches before it returns, while posting waits for the driver's Pump.
 */
#include "ScreenDriver.h"
#include "platform/qt/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::platform {
namespace {

// Two private messages of a program.
constexpr MessageCode WM_UNITPICKED = WM_USER + 111;
constexpr MessageCode WM_LETTERCELL = WM_USER + 113;

class BaseWindow : public Window {
 public:
  std::vector<std::string> log;
  MX_MESSAGE_MAP(BaseWindow, Window)

 protected:
  void OnBaseOk() { log.push_back("base ok"); }
  void OnBaseCancel() { log.push_back("base cancel"); }
};

// ScreenWindow has its own IDOK row, so a "base ok" in its log would mean the lookup had gone past
// that row.
std::span<const MessageEntry<BaseWindow>> BaseWindow::Messages() {
  static constexpr MessageEntry<BaseWindow> kMessages[] = {
      OnCommand(IDOK, &BaseWindow::OnBaseOk),
      OnCommand(IDCANCEL, &BaseWindow::OnBaseCancel),
  };
  return kMessages;
}

class ScreenWindow : public BaseWindow {
 public:
  bool chainTakes = false;
  MX_MESSAGE_MAP(ScreenWindow, BaseWindow)

 public:

  bool Keys(Message& m) {
    if (m.code == WM_COMMAND) log.push_back("chain saw " + std::to_string(m.id));
    // Commands are logged whether or not they are taken. True ends the dispatch: with chainTakes
    // set, 3001 never reaches the 3000 to 3009 range row, so no "digit 3001" follows.
    return chainTakes && m.code == WM_COMMAND && m.id == 3001;
  }
  void OnOk() { log.push_back("ok"); }
  void OnCancel() {
    log.push_back("cancel, then the base");
    lastHandled = false;
  }
  void OnDigit(int id) { log.push_back("digit " + std::to_string(id)); }
  void OnFocus(Message& m) { log.push_back("focus " + std::to_string(m.id)); }
  void OnClick(Message& m) { log.push_back("click " + std::to_string(m.Data<ListNotify>()->item)); }
  void OnPicked(Message& m) {
    log.push_back("picked " + std::to_string(m.wParam));
    // The result travels back through the message and becomes the return value of
    // SendMessage(code, wParam).
    m.result = 7;
  }
  // The map works on the sender's own Message object, so the sender can read this flag after the
  // call.
  void OnLetter(Message& m) { m.handled = lastHandled; }
  bool lastHandled = true;
};

std::span<const MessageEntry<ScreenWindow>> ScreenWindow::Messages() {
  static constexpr MessageEntry<ScreenWindow> kMessages[] = {
      Chain(&ScreenWindow::Keys),
      OnCommand(IDOK, &ScreenWindow::OnOk),
      OnCommandRange(3000, 3009, &ScreenWindow::OnDigit),
      OnCommandCode(102, EN_SETFOCUS, &ScreenWindow::OnFocus),
      OnNotify(1018, NM_CLICK, &ScreenWindow::OnClick),
      OnMessage(WM_UNITPICKED, &ScreenWindow::OnPicked),
      OnMessage(WM_LETTERCELL, &ScreenWindow::OnLetter),
  };
  return kMessages;
}

TEST(MessageMap, RowsMatchMessagesCommandsAndNotifications) {
  test::ScreenDriver driver;
  ScreenWindow window;
  window.SendCommand(IDOK);
  window.SendCommand(3004);
  window.SendCommand(3010);  // outside the range: nobody handles it
  window.SendCommand(102, EN_SETFOCUS);
  // The row for 102 matches on both id and code, so losing the focus leaves only the chain's line.
  window.SendCommand(102, EN_KILLFOCUS);
  ListNotify notify{.item = -1};
  // The data pointer refers to a local, which is enough because sending finishes before it
  // returns. As this is no WM_COMMAND, the chain logs nothing for it.
  Message click{.code = WM_NOTIFY, .id = 1018, .notification = NM_CLICK, .data = &notify};
  window.SendMessage(click);
  EXPECT_EQ(window.SendMessage(WM_UNITPICKED, 5), 7);
  EXPECT_EQ(window.log, (std::vector<std::string>{"chain saw 1", "ok", "chain saw 3004", "digit 3004",
                                                  "chain saw 3010", "chain saw 102", "focus 102",
                                                  "chain saw 102", "click -1", "picked 5"}));
}

TEST(MessageMap, UnhandledAndPassedOnMessagesReachTheBase) {
  test::ScreenDriver driver;
  ScreenWindow window;
  window.SendCommand(IDCANCEL);  // not in the screen's map
  // Only the last entry is compared, as the chain has logged the command before the base handled
  // it.
  EXPECT_EQ(window.log.back(), "base cancel");
  window.chainTakes = true;
  window.log.clear();
  window.SendCommand(3001);
  EXPECT_EQ(window.log, (std::vector<std::string>{"chain saw 3001"}));  // the chain consumed it

  Message letter{.code = WM_LETTERCELL};
  window.lastHandled = false;
  window.SendMessage(letter);
  EXPECT_FALSE(letter.handled);
  window.lastHandled = true;
  // The same object goes round again, carrying handled as false from the first send, so the
  // handler has to be able to raise the flag as well as clear it.
  window.SendMessage(letter);
  EXPECT_TRUE(letter.handled);
}

TEST(MessageMap, PostedMessagesArriveWhenTheLoopRuns) {
  test::ScreenDriver driver;
  ScreenWindow window;
  window.PostMessage(WM_UNITPICKED, 3);
  window.PostCommand(IDOK);
  // Nothing may run before the loop does; afterwards the two arrive in the order they were posted.
  EXPECT_TRUE(window.log.empty());
  driver.Pump();
  EXPECT_EQ(window.log, (std::vector<std::string>{"picked 3", "chain saw 1", "ok"}));
}

class HelpWindow : public Window {
 public:
  int helps = 0;
  MX_MESSAGE_MAP(HelpWindow, Window)

 public:
  // Leaves the handled flag alone, so help counted here goes no further up.
  void OnHelp(Message&) { ++helps; }
  void Own(Window* owner) { SetOwner(owner); }
};

std::span<const MessageEntry<HelpWindow>> HelpWindow::Messages() {
  static constexpr MessageEntry<HelpWindow> kMessages[] = {OnMessage(WM_HELP, &HelpWindow::OnHelp)};
  return kMessages;
}

class OwnedScreen : public ScreenWindow {
 public:
  void Own(Window* owner) { SetOwner(owner); }
};

TEST(MessageMap, UnhandledHelpGoesUpToTheOwner) {
  test::ScreenDriver driver;
  // Declared before the windows it owns, so it is destroyed after them.
  HelpWindow frame;
  OwnedScreen screen;  // has no help of its own
  screen.Own(&frame);
  screen.SendMessage(WM_HELP);
  EXPECT_EQ(frame.helps, 1);
  HelpWindow child;
  child.Own(&frame);
  child.SendMessage(WM_HELP);
  EXPECT_EQ(child.helps, 1);
  // Still 1 from the first send: the child answered its own help and the owner did not hear of it.
  EXPECT_EQ(frame.helps, 1);
}

}  // namespace
}  // namespace mx::platform
