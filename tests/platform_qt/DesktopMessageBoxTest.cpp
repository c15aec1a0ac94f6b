// The desktop's message boxes hand the keyboard back to the device once they are answered: without
// a window manager nothing else does, and the next keys would go nowhere.

#include "ScreenDriver.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"
#include "platform/qt/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace mx::platform {
namespace {

TEST(DesktopMessageBoxes, TheDeviceIsActiveAgainOnceABoxIsAnswered) {
  test::ScreenDriver driver;
  InstallDesktopServices();  // the driver puts its own boxes back
  ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.device()));
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Whatever else was active meanwhile, the box's end must give the keys back.
    QApplication::setActiveWindow(nullptr);
    answered = true;
    box->done(QMessageBox::Cancel);
  });
  EXPECT_EQ(ShowMessage(u"Download?", MessageBoxIcon::Warning, MessageBoxButtons::OkCancel), IDCANCEL);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.device()));
}

}  // namespace
}  // namespace mx::platform
