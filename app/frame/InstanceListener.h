#pragma once

// The running instance's end of the single-instance channel: a second start asks it to come
// forward (its command line is taken and ignored), the installer asks it to close.

#include "platform/core/InstanceChannel.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace mx {

class MainFrame;

class InstanceListener : public QObject {
 public:
  InstanceListener(std::unique_ptr<platform::InstanceChannel> channel, MainFrame& frame);
  ~InstanceListener() override;

  // Handles the requests that wait now.
  void HandleRequests();

 private:
  std::unique_ptr<platform::InstanceChannel> channel_;
  MainFrame& frame_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mx
