#include "platform/download/DownloaderEntry.h"

#include "platform/download/QtDownloader.h"

#include <QCoreApplication>

extern "C" __attribute__((visibility("default"))) mx::platform::Downloader* MxDownloader() {
  // A fetch runs an event loop, which needs an application: the window has one, the commands
  // have none and get a bare core one, kept for the process as the library is.
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "mensurix";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
  }
  static mx::platform::QtDownloader downloader;
  return &downloader;
}
