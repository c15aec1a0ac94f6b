#pragma once

// A screen's blocking task: the rate download and what the screen does with its outcome, run on
// the user-interface thread in nested loops. While it lives the device screen is busy: close
// requests wait (Device::DeferClose), keys pressed on the device screen are held and delivered
// in their order once it has ended (Escape and Ctrl+Q then end the screen as they would have),
// and taps, drags and wheel turns on it are dropped, so nothing the user does starts a second
// task or ends the screen half way. Boxes it shows take their input as ever.
//
//   platform::BlockingTask task(platform::Device::Current());
//   outcome = UpdateRates(store);   // the fetch's own loop keeps the window system's input back
//   task.TakeWaitingInput();        // ... which is held here from now on
//   ShowMessage(...);

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace mx::platform {

class Device;

class BlockingTask : public QObject {
 public:
  // Nothing is held or deferred without a device screen.
  explicit BlockingTask(Device* device);
  ~BlockingTask() override;
  BlockingTask(const BlockingTask&) = delete;
  BlockingTask& operator=(const BlockingTask&) = delete;

  // Delivers, into the hold, the input the window system kept waiting meanwhile (a download's
  // loop leaves it queued); call it once the wait is over, before showing a box, which would
  // otherwise see it dropped as input to a window it blocks.
  void TakeWaitingInput();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnDevice(QObject* watched) const;

  QPointer<Device> device_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> heldKeys_;
};

}  // namespace mx::platform
