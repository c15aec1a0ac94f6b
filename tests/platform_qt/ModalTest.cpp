/*
 * Covers pages that run modally from inside another page's click handler: stacking, results,
 * owner, focus, and how the driver gets out of a page nobody answers. Tapping button 1112 makes
 * OuterPage block in RunModal, so a test registers its answer with ExpectModal first, and Tap
 * returns once the inner page has ended. The code given to EndDialog comes back through RunModal
 * and lands in innerResult. The closing tests apply the same scheme of expected and unexpected to
 * message boxes.
 */
#include "ScreenDriver.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QApplication>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kControls[] = {
    {102, res::ControlKind::Edit, 2, 2, 100, 13, u""},
    {1112, res::ControlKind::PushButton, 2, 20, 60, 16, u"Pick"},
};
constexpr res::DialogTemplate kOuter{910, u"Outer", u"Tahoma", 8, 160, 150, kControls};
constexpr res::DialogTemplate kInner{911, u"Inner", u"Tahoma", 8, 160, 150, {}};

class InnerPage : public Page {
 public:
  InnerPage() : Page(kInner) {}
  MX_MESSAGE_MAP(InnerPage, Page)
  void OnInit(Message&) { ShowFullScreen(true); }
  void OnOk() { EndDialog(IDOK); }
  void OnCancel() { EndDialog(IDCANCEL); }
};

std::span<const MessageEntry<InnerPage>> InnerPage::Messages() {
  static constexpr MessageEntry<InnerPage> kMessages[] = {
      OnMessage(WM_INITDIALOG, &InnerPage::OnInit),
      OnCommand(IDOK, &InnerPage::OnOk),
      OnCommand(IDCANCEL, &InnerPage::OnCancel),
  };
  return kMessages;
}

// Runs the inner page modally from a tap, as a unit button runs its list.
class OuterPage : public Page {
 public:
  OuterPage() : Page(kOuter) {}
  // Starts at a value that is neither IDOK nor IDCANCEL, so a test can tell that RunModal has
  // returned.
  int innerResult = -1;
  Window* innerOwner = nullptr;
  MX_MESSAGE_MAP(OuterPage, Page)
  void OnPick() {
    // The page lives on this handler's stack, so its owner has to be read here, before the handler
    // returns and destroys it.
    InnerPage inner;
    innerResult = inner.RunModal();
    innerOwner = inner.Owner();
  }
  void OnCancel() { EndDialog(IDCANCEL); }
};

std::span<const MessageEntry<OuterPage>> OuterPage::Messages() {
  static constexpr MessageEntry<OuterPage> kMessages[] = {
      OnCommand(1112, &OuterPage::OnPick),
      OnCommand(IDCANCEL, &OuterPage::OnCancel),
  };
  return kMessages;
}

TEST(Modal, NestedPagesRunOnTheStackAndAreAnsweredByTheDriver) {
  test::ScreenDriver driver;
  OuterPage outer;
  // Run calls the lambda while the page is open and returns the code the page ended with.
  const int result = driver.Run(outer, [&](Page& page) {
    EXPECT_EQ(&page, &outer);
    // Has to come before the tap, which does not return while the inner page is running.
    driver.ExpectModal([&](Page& inner) {
      EXPECT_EQ(driver.device().Pages().size(), 2u);
      EXPECT_EQ(driver.device().TopPage(), &inner);
      EXPECT_EQ(inner.windowTitle(), QStringLiteral("Inner"));
      driver.PressOk();
    });
    driver.Tap(1112);
    EXPECT_EQ(outer.innerResult, IDOK);
    EXPECT_EQ(outer.innerOwner, &outer);
    EXPECT_EQ(driver.device().TopPage(), &outer);
    EXPECT_EQ(QApplication::focusWidget(), outer.Button(1112));  // focus returns to where it was
    // Escape arrives as IDCANCEL, and OnCancel ends the outer page with it; that is the result
    // checked below.
    driver.PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(driver.device().Pages().empty());
}

TEST(Modal, KeysReachATopPageWithoutFieldsNotThePageBelow) {
  test::ScreenDriver driver;
  OuterPage outer;
  const int result = driver.Run(outer, [&](Page&) {
    // The inner template has no controls, so there is no field to hold the focus. The key must
    // still go to the inner page and not fall through to the one below.
    driver.ExpectModal([&](Page& inner) {
      driver.PressKey(Qt::Key_Escape);
      EXPECT_TRUE(inner.HasEnded());
      EXPECT_FALSE(outer.HasEnded());
    });
    driver.Tap(1112);
    EXPECT_EQ(outer.innerResult, IDCANCEL);
    EXPECT_FALSE(outer.HasEnded());
    driver.PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(Modal, AnUnexpectedModalPageFailsInsteadOfHanging) {
  test::ScreenDriver driver;
  OuterPage outer;
  driver.Open(outer);
  // The macro passes only if the tap reports a failure containing this text; 911 is the inner
  // template's id. The driver also ends the page with IDCANCEL, so the tap returns.
  EXPECT_NONFATAL_FAILURE(driver.Tap(1112), "Unexpected modal page: dialog 911");
  EXPECT_EQ(outer.innerResult, IDCANCEL);
}

TEST(Modal, APageLeftOpenByItsHandlerIsEndedByTheWatchdog) {
  test::ScreenDriver driver;
  OuterPage outer;
  driver.Open(outer);
  driver.modalTimeout = std::chrono::milliseconds(100);
  // A handler that does nothing leaves the page running, so only the watchdog, set to 100 ms
  // above, can bring the tap back.
  driver.ExpectModal([](Page&) {});
  EXPECT_NONFATAL_FAILURE(driver.Tap(1112), "still open after its handler");
  EXPECT_EQ(outer.innerResult, IDCANCEL);
}

TEST(Modal, ClosingTheDeviceEndsEveryPageAndRefusesNewOnes) {
  test::ScreenDriver driver;
  OuterPage outer;
  const int result = driver.Run(outer, [&](Page&) {
    // The device closes while both pages are on the stack. The inner one ends first, which lets
    // the outer click handler finish and store its result.
    driver.ExpectModal([&](Page&) { driver.device().close(); });
    driver.Tap(1112);
    EXPECT_EQ(outer.innerResult, IDCANCEL);
    InnerPage late;
    EXPECT_EQ(late.RunModal(), IDCANCEL);  // returns at once while the screen closes
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(driver.device().IsClosing());
}

TEST(Modal, UnexpectedMessageBoxesFailAndExpectedOnesAreAnswered) {
  test::ScreenDriver driver;
  // The answer is queued before the box appears and serves one box; the second box below finds
  // none and fails with its own text in the message.
  driver.messageBoxes.Answer(IDYES);
  EXPECT_EQ(ShowMessage(u"Replace?", MessageBoxIcon::Question, MessageBoxButtons::YesNo), IDYES);
  ASSERT_EQ(driver.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(driver.messageBoxes.shown[0].caption, u"Mensurix");
  EXPECT_EQ(driver.messageBoxes.shown[0].icon, MessageBoxIcon::Question);
  EXPECT_NONFATAL_FAILURE(ShowMessage(u"Invalid value.", MessageBoxIcon::Warning), "Invalid value.");
}

}  // namespace
}  // namespace mx::platform
