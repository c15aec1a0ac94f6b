#pragma once

// The program's frame run on the screen driver, for the tests of the frame and the window.

#include "FrameRun.h"
#include "ScreenFixture.h"

#include "platform/core/InstanceChannel.h"

#include <memory>

namespace mx::test {

class FrameTest : public ScreenTest {
 protected:
  // The frame's run; its exit code.
  int RunFrame() { return RunProgramFrame(driver(), std::move(channel)); }

  // The installer's end of the instance channel, when a test needs it.
  std::unique_ptr<platform::FakeInstanceChannel> channel;
  platform::FakeInstanceChannel* installer = nullptr;
};

}  // namespace mx::test
