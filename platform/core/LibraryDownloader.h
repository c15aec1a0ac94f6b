#pragma once

#include "platform/core/Downloader.h"

#include <filesystem>

namespace mx::platform {

// The download service of the program's download library (platform/download), loaded by its
// absolute path on the first fetch and kept for the process: a run that downloads nothing maps
// neither that library nor Qt Network. A library that cannot be loaded (missing, not ours, or a
// relative path, which would be looked for where the program was started) fails the fetch as a
// network error, and the next fetch tries again.
class LibraryDownloader final : public Downloader {
 public:
  explicit LibraryDownloader(std::filesystem::path library);
  DownloadResult Fetch(const DownloadRequest& request) override;
  bool Fetching() const override { return loaded_ && loaded_->Fetching(); }

 private:
  Downloader* Load();

  std::filesystem::path library_;
  Downloader* loaded_ = nullptr;
};

}  // namespace mx::platform
