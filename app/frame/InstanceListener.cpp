#include "app/frame/InstanceListener.h"

#include "app/frame/MainFrame.h"
#include "platform/qt/Device.h"
#include "app/screens/AppIds.h"

#include <QSocketNotifier>

namespace mx {

InstanceListener::InstanceListener(std::unique_ptr<platform::InstanceChannel> channel, MainFrame& frame)
    : channel_(std::move(channel)), frame_(frame) {
  if (channel_ && channel_->NotifyDescriptor() >= 0) {
    notifier_ = new QSocketNotifier(channel_->NotifyDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InstanceListener::HandleRequests);
  }
}

InstanceListener::~InstanceListener() = default;

void InstanceListener::HandleRequests() {
  if (!channel_) return;
  for (const platform::InstanceRequest& request : channel_->TakeRequests()) {
    switch (request.kind) {
      case platform::InstanceRequestKind::Activate: {
        if (!request.commandLine.empty()) frame_.SendMessage(platform::WM_COPYDATA);
        platform::Device* device = platform::Device::Current();
        if (device) device->BringToFront();
        channel_->Answer(request.id, device != nullptr);
        break;
      }
      case platform::InstanceRequestKind::Close:
        frame_.SendCommand(res::kCommandExit);
        channel_->Answer(request.id, true);
        break;
    }
  }
}

}  // namespace mx
