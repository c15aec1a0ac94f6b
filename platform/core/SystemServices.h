#pragma once

#include "platform/core/Calendar.h"
#include "platform/core/FileRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/Services.h"
#include "platform/core/XdgFolders.h"

namespace mx::platform {

// Installs services into Core() for its lifetime and then puts back what it found. A field left
// null keeps the service already installed, so a test can replace just the one it needs:
//   MemoryRegistry registry;
//   ScopedCoreServices scope({.registry = &registry});
class ScopedCoreServices {
 public:
  explicit ScopedCoreServices(const CoreServices& services);
  ~ScopedCoreServices();
  ScopedCoreServices(const ScopedCoreServices&) = delete;
  ScopedCoreServices& operator=(const ScopedCoreServices&) = delete;

 private:
  CoreServices previous_;
  CoreServices installed_;
};

// The real services of this desktop, rooted in the XDG folders of the environment as they are
// when it is made (a test's temporary folders, in a test), installed into Core() for its lifetime.
// A machine hive without a "System" key is seeded with the handheld's version record. The
// locale service is not among them: whatever is installed stays.
class SystemServices {
 public:
  SystemServices();
  FileRegistry& registry() { return registry_; }
  XdgFolders& folders() { return folders_; }
  RegistryOsInfo& os() { return os_; }
  SystemClock& clock() { return clock_; }

 private:
  FileRegistry registry_;
  XdgFolders folders_;
  RegistryOsInfo os_{registry_};
  SystemClock clock_;
  ScopedCoreServices installed_;
};

}  // namespace mx::platform
