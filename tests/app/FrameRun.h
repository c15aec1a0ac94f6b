#pragma once

// The whole run of the program's frame on the screen driver: creation, the home screen, the
// close and the loop's end, with the instance channel and the ending signals as the program has
// them.

#include "ScreenDriver.h"

#include "app/frame/InstanceListener.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MessageLoop.h"
#include "app/frame/SignalListener.h"
#include "platform/core/InstanceChannel.h"
#include "app/screens/AppIds.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>

namespace mx::test {

// The frame's run with the channel given (none: no installer to hear); its exit code.
inline int RunProgramFrame(ScreenDriver& driver, std::unique_ptr<platform::InstanceChannel> channel = nullptr) {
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
    driver.device().CloseAll();
    loop.PostQuit(-1);
  });
  watchdog.start(10000);
  const int code = loop.Run();
  EXPECT_TRUE(frame.IsDestroyed());
  return code;
}

}  // namespace mx::test
