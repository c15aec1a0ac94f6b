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

class FrameTest : public ScreenTest {
 protected:
  // The frame's run; its exit code.
  int RunFrame() {
    MessageLoop loop;
    MainFrame frame(loop);
    std::unique_ptr<InstanceListener> listener;
    if (channel) listener = std::make_unique<InstanceListener>(std::move(channel), frame);
    SignalListener endingSignals(frame);
    frame.Create();
    frame.LoadAccelerators(res::kAcceleratorsFrame);
    // A test that goes wrong must not hang: end whatever runs after a while.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the program did not end";
      driver().device().CloseAll();
      loop.PostQuit(-1);
    });
    watchdog.start(10000);
    const int code = loop.Run();
    EXPECT_TRUE(frame.IsDestroyed());
    return code;
  }

  // The installer's end of the instance channel, when a test needs it.
  std::unique_ptr<platform::FakeInstanceChannel> channel;
  platform::FakeInstanceChannel* installer = nullptr;
};

}  // namespace mx::test
