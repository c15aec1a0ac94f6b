/*
 * Checks what happens to input and close requests while a BlockingTask is alive on a device. A
 * small page with an edit box and a button records what reaches it. During the task the test
 * types, taps, presses Escape and asks for closing; once the task has ended and events are pumped,
 * the page and the counters show what was held and what was dropped.
 */
#include "ScreenDriver.h"
#include "platform/qt/BlockingTask.h"

#include <gtest/gtest.h>

#include <memory>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kControls[] = {
    {102, res::ControlKind::Edit, 2, 2, 100, 13, u""},
    {101, res::ControlKind::PushButton, 2, 20, 60, 16, u"Convert"},
};
constexpr res::DialogTemplate kDialog{903, u"Busy", u"Tahoma", 8, 160, 113, kControls};

// Escape ends it (command 2); taps on its button are counted.
class BusyPage : public Page {
 public:
  BusyPage() : Page(kDialog) {}
  int clicks = 0;
  MX_MESSAGE_MAP(BusyPage, Page)
  void OnClick() { ++clicks; }
  void OnCancel() { EndDialog(IDCANCEL); }
};

std::span<const MessageEntry<BusyPage>> BusyPage::Messages() {
  static constexpr MessageEntry<BusyPage> kMessages[] = {
      OnCommand(101, &BusyPage::OnClick),
      OnCommand(IDCANCEL, &BusyPage::OnCancel),
  };
  return kMessages;
}

TEST(BlockingTask, KeysWaitTapsAreDroppedAndCloseRequestsComeAfter) {
  test::ScreenDriver driver;
  Device& device = driver.device();
  BusyPage page;
  driver.Open(page);
  QObject frame;  // stands for the program's frame
  auto gone = std::make_unique<QObject>();
  int exits = 0;
  int lost = 0;
  {
    BlockingTask task(&device);
    EXPECT_TRUE(device.IsBusy());
    driver.Type(102, QStringLiteral("12"));
    driver.Tap(101);
    driver.PressKey(Qt::Key_Escape);
    device.close();
    EXPECT_TRUE(device.DeferClose(&frame, [&] { ++exits; }));
    EXPECT_TRUE(device.DeferClose(gone.get(), [&] { ++lost; }));
    gone.reset();  // its request goes with it
    // Events are run while the task is alive, to show that the input is held and not merely
    // waiting for the event loop.
    driver.Pump();
    EXPECT_EQ(page.ItemText(102), u"");
    EXPECT_FALSE(page.HasEnded());
    EXPECT_FALSE(device.IsClosing());
    EXPECT_EQ(exits, 0);
  }
  EXPECT_FALSE(device.IsBusy());
  driver.Pump();
  // Had Escape overtaken the keys, the page would have ended before the text arrived.
  EXPECT_EQ(page.ItemText(102), u"12");  // typed in order, then Escape
  EXPECT_EQ(page.clicks, 0);
  EXPECT_TRUE(page.HasEnded());
  EXPECT_TRUE(device.IsClosing());  // the close button, carried out
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(lost, 0);
  EXPECT_FALSE(device.DeferClose(&frame, [&] { ++exits; }));  // nothing runs: close now
  page.Close();
}

TEST(BlockingTask, WithoutADeviceNothingIsHeld) {
  test::ScreenDriver driver;
  BusyPage page;
  driver.Open(page);
  {
    // A null device is accepted, and the text reaches the page while the task is still alive.
    BlockingTask task(nullptr);
    EXPECT_FALSE(driver.device().IsBusy());
    driver.Type(102, QStringLiteral("7"));
    EXPECT_EQ(page.ItemText(102), u"7");
  }
  page.Close();
}

}  // namespace
}  // namespace mx::platform
