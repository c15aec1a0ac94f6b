// The desktop's message boxes: over the device screen and never wider than it, the default button
// on Enter and Escape choosing as the system's box does, and the keyboard handed back to the
// device once they are answered (without a window manager nothing else does, and the next keys
// would go nowhere).

#include "ScreenDriver.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"
#include "platform/qt/Messages.h"
#include "platform/qt/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace mx::platform {
namespace {

TEST(DesktopMessageBoxes, TheDeviceIsActiveAgainOnceABoxIsAnswered) {
  test::ScreenDriver driver;
  InstallDesktopServices();  // the driver puts its own boxes back
  ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.device()));
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Whatever else was active meanwhile, the box's end must give the keys back.
    QApplication::setActiveWindow(nullptr);
    answered = true;
    box->reject();
  });
  EXPECT_EQ(ShowMessage(u"Download?", MessageBoxIcon::Warning, MessageBoxButtons::OkCancel), IDCANCEL);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.device()));
}

// Shows a box through the desktop's service; `look` sees it open, then the key given is pressed.
int ShowAndPress(std::u16string_view text, MessageBoxButtons buttons, Qt::Key key,
                 const std::function<void(QDialog&)>& look = {}) {
  // A box the key does not end is ended here, so that the test fails instead of waiting.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(-1);
  });
  guard.start(5000);
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no box shown";
    if (look) look(*box);
    QTest::keyClick(box, key);
  });
  return Shell().messageBoxes->Show(text, u"Mensurix", MessageBoxIcon::Information, buttons);
}

TEST(DesktopMessageBoxes, ALongTextWrapsWithinTheDeviceScreenAndAShortOneKeepsItsLine) {
  test::ScreenDriver driver;
  InstallDesktopServices();  // the desktop's boxes in place of the driver's; the driver puts its own back
  const QRect screen = driver.device().geometry();
  int oneLine = 0;
  EXPECT_EQ(ShowAndPress(u"Cannot find IDD code 999.", MessageBoxButtons::Ok, Qt::Key_Return,
                         [&](QDialog& box) {
                           EXPECT_EQ(box.windowTitle(), QStringLiteral("Mensurix"));
                           EXPECT_LT(box.width(), screen.width());
                           oneLine = box.height();
                         }),
            IDOK);
  const std::u16string_view about =
      u"Emergency numbers are for reference only and are subject to changes without notice. Please contact local "
      u"authority for the most current numbers.";
  EXPECT_EQ(ShowAndPress(about, MessageBoxButtons::Ok, Qt::Key_Escape,
                         [&](QDialog& box) {
                           EXPECT_LE(box.width(), screen.width());
                           EXPECT_GT(box.height(), oneLine) << "the text wraps";
                           const QRect shown(box.mapToGlobal(QPoint(0, 0)), box.size());
                           EXPECT_TRUE(screen.contains(shown)) << "over the device screen";
                           QLabel* words = nullptr;
                           for (QLabel* label : box.findChildren<QLabel*>())
                             if (!label->text().isEmpty()) words = label;
                           ASSERT_NE(words, nullptr);
                           EXPECT_EQ(words->text().toStdU16String(), about);
                         }),
            IDOK)
      << "Escape on a box of one button is that button";
}

// A box's text can be copied (the tip's amounts), and a narrow box leaves its caption room
// beside a window manager's buttons.
TEST(DesktopMessageBoxes, CopyTakesTheTextAndTheCaptionHasRoom) {
  test::ScreenDriver driver;
  InstallDesktopServices();
  const std::u16string_view tip = u"Total to pay: 115.00\r\nTip amount: 15.00\r\nAmount per person: 57.50";
  EXPECT_EQ(ShowAndPress(tip, MessageBoxButtons::Ok, Qt::Key_Return,
                         [](QDialog& box) { QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); }),
            IDOK);
  EXPECT_EQ(Shell().clipboard->GetText(), tip);
  ShowAndPress(u"OK", MessageBoxButtons::Ok, Qt::Key_Return, [](QDialog& box) {
    // Openbox cut "Mensurix" to "Me...rix" in a box 153 pixels wide at 96 dpi.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GE(box.width(), title.horizontalAdvance(QStringLiteral("Mensurix")) + 6 * title.height());
  });
}

TEST(DesktopMessageBoxes, EnterTakesTheFirstButtonAndEscapeTheCancelOrTheNo) {
  test::ScreenDriver driver;
  InstallDesktopServices();
  struct Case {
    MessageBoxButtons buttons;
    int onEnter;
    int onEscape;
  };
  for (const Case c : {Case{MessageBoxButtons::OkCancel, IDOK, IDCANCEL}, Case{MessageBoxButtons::YesNo, IDYES, IDNO},
                       Case{MessageBoxButtons::YesNoCancel, IDYES, IDCANCEL},
                       Case{MessageBoxButtons::RetryCancel, IDRETRY, IDCANCEL}}) {
    EXPECT_EQ(ShowAndPress(u"Go on?", c.buttons, Qt::Key_Return), c.onEnter);
    EXPECT_EQ(ShowAndPress(u"Go on?", c.buttons, Qt::Key_Escape), c.onEscape);
  }
}

}  // namespace
}  // namespace mx::platform
