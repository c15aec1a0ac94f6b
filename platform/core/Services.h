#pragma once

// The system services the program reaches, each behind its interface. The program's start-up
// installs the real implementations; a test installs the real ones or doubles that it needs, and
// puts back what it found when it ends.

namespace mx::platform {

class Clock;
class Downloader;
class Registry;
class Folders;
class LocaleInfo;
class OsInfo;

struct CoreServices {
  Registry* registry = nullptr;
  Folders* folders = nullptr;
  LocaleInfo* locale = nullptr;
  OsInfo* os = nullptr;
  Clock* clock = nullptr;
  Downloader* downloader = nullptr;
};

// The process-wide set; a service nobody installed is null.
CoreServices& Core();

}  // namespace mx::platform
