#include "platform/core/LibraryDownloader.h"

#include "platform/download/DownloaderEntry.h"

#include <dlfcn.h>

#include <utility>

namespace mx::platform {

LibraryDownloader::LibraryDownloader(std::filesystem::path library) : library_(std::move(library)) {}

Downloader* LibraryDownloader::Load() {
  if (loaded_ || !library_.is_absolute()) return loaded_;
  void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  const auto entry = reinterpret_cast<DownloaderEntry>(dlsym(handle, kDownloaderEntryName));
  if (!entry) {
    dlclose(handle);
    return nullptr;
  }
  // Never unloaded: Qt Network keeps state of its own for the process once it has run.
  loaded_ = entry();
  return loaded_;
}

DownloadResult LibraryDownloader::Fetch(const DownloadRequest& request) {
  Downloader* downloader = Load();
  if (downloader) return downloader->Fetch(request);
  DownloadResult failed;
  failed.outcome = DownloadOutcome::NetworkError;
  return failed;
}

}  // namespace mx::platform
