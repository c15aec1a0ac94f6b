#pragma once

// Turns the key presses of an accelerator table into commands of one window.

#include "app/frame/MessageLoop.h"
#include "platform/core/ResourceTypes.h"

class QKeyEvent;

namespace mx {
namespace platform {
class Window;
}

// The command of the table's entry that the key press matches; 0 when none does.
int MatchAccelerator(const res::AcceleratorTable& table, const QKeyEvent& key);

class AcceleratorFilter : public MessageFilter {
 public:
  AcceleratorFilter(const res::AcceleratorTable& table, platform::Window& target);

  // Sends the matching command to the target window as an accelerator command.
  bool PreTranslateMessage(QObject* target, QEvent* event) override;

 private:
  const res::AcceleratorTable& table_;
  platform::Window& window_;
};

}  // namespace mx
