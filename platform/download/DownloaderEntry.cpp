#include "platform/download/DownloaderEntry.h"

#include "platform/download/QtDownloader.h"

extern "C" __attribute__((visibility("default"))) mx::platform::Downloader* MxDownloader() {
  static mx::platform::QtDownloader downloader;
  return &downloader;
}
