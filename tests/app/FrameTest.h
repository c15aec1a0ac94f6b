#pragma once

// The whole run of the program's frame on the screen driver: creation, the home screen, the
// close and the loop's end, with the instance channel and the ending signals as the program has
// them.

#include "ScreenFixture.h"

#include "app/frame/InstanceListener.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MessageLoop.h"
#include "app/frame/SignalListener.h"
#include "platform/core/InstanceChannel.h"
#include "res/ResourceIds.h"

#include <QTimer>

#include <memory>

namespace mx::test {

// The frame's run on the driver's device, with the instance channel when one is given; its exit
// code. A test that goes wrong must not hang: whatever runs is ended after a while.
inline int RunProgramFrame(ScreenDriver& driver, std::unique_ptr<platform::InstanceChannel> channel = nullptr) {
  MessageLoop loop;
  MainFrame frame(loop);
  std::unique_ptr<InstanceListener> listener;
  if (channel) listener = std::make_unique<InstanceListener>(std::move(channel), frame);
  SignalListener endingSignals(frame);
  frame.Create();
  frame.LoadAccelerators(res::kAcceleratorsFrame);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the program did not end";
    driver.device().CloseAll();
    loop.PostQuit(-1);
  });
  watchdog.start(10000);
  const int code = loop.Run();
  EXPECT_TRUE(frame.IsDestroyed());
  return code;
}

class FrameTest : public ScreenTest {
 protected:
  int RunFrame() { return RunProgramFrame(driver(), std::move(channel)); }

  // The installer's end of the instance channel, when a test needs it.
  std::unique_ptr<platform::FakeInstanceChannel> channel;
  platform::FakeInstanceChannel* installer = nullptr;
};

}  // namespace mx::test
