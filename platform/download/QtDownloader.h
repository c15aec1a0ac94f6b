#pragma once

#include "platform/core/Downloader.h"

namespace mx::platform {

// The download on Qt Network: the fetch runs in a nested event loop that leaves the user's input
// waiting until it returns, and a fetch asked for meanwhile is refused as Busy.
class QtDownloader final : public Downloader {
 public:
  DownloadResult Fetch(const DownloadRequest& request) override;
  bool Fetching() const override { return fetching_; }

 private:
  bool fetching_ = false;
};

}  // namespace mx::platform
