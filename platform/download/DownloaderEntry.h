#pragma once

// The one function the download library exports, which the program looks up after loading it
// (platform/core/LibraryDownloader.h): the library's downloader, made on the first call and kept
// for the process.

#include "platform/core/Downloader.h"

namespace mx::platform {

using DownloaderEntry = Downloader* (*)();
inline constexpr char kDownloaderEntryName[] = "MxDownloader";

}  // namespace mx::platform

extern "C" mx::platform::Downloader* MxDownloader();
