#pragma once

// The system services the program reaches, each behind its interface. The process starts with
// the real implementations in place; the Qt part of the platform adds its own at start-up, and a
// test puts its doubles here (and puts the real ones back, see ScopedServices in tests/support).

namespace mx::platform {

class Registry;
class Folders;
class LocaleInfo;
class OsInfo;

struct CoreServices {
  Registry* registry = nullptr;
  Folders* folders = nullptr;
  LocaleInfo* locale = nullptr;
  OsInfo* os = nullptr;
};

// The process-wide set; never holds a null pointer once the first call returns.
CoreServices& Core();

}  // namespace mx::platform
