// The four exported hooks. Each makes its own system services, so the hives are those of the
// user it runs for and never the host's, and ignores every failure: an installer is never
// asked to stop or undo.

#include "installer/InstavoHooks.h"

#include "installer/HookFiles.h"
#include "platform/core/InstanceChannel.h"
#include "platform/core/SystemServices.h"
#include "platform/core/ThemedPlatform.h"

#include <chrono>

namespace mx::installer {
namespace {

// The program saves its settings and ends within a moment of the request; a message box it
// shows may hold it longer, and the installation then goes on without it.
constexpr std::chrono::seconds kCloseWait{10};

void CloseRunningProgram() { platform::RequestInstanceClose(kProgramName, kCloseWait); }

template <typename Work>
void IgnoringFailures(Work work) {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace
}  // namespace mx::installer

namespace installer = mx::installer;
namespace platform = mx::platform;

extern "C" INSTAVO_HOOK int Install_Init(void*, int firstCall, int previouslyInstalled, const char16_t*) {
  if (firstCall && previouslyInstalled) installer::IgnoringFailures(installer::CloseRunningProgram);
  return INSTAVO_CONTINUE;
}

extern "C" INSTAVO_HOOK int Install_Exit(void*, const char16_t* installFolder, uint16_t, uint16_t, uint16_t,
                                         uint16_t, uint16_t) {
  installer::IgnoringFailures([&] {
    platform::SystemServices system;
    const bool themed = platform::IsThemedPlatform(system.registry(), system.os());
    installer::PlaceUserFiles(system.registry(), themed, installer::UserFolder(system.folders(), true),
                              installer::InstallFolderOf(installFolder));
  });
  return INSTAVO_DONE;
}

extern "C" INSTAVO_HOOK int Uninstall_Init(void*, const char16_t*) {
  installer::IgnoringFailures([] {
    installer::CloseRunningProgram();
    platform::SystemServices system;
    installer::RemoveUserFiles(system.registry(), installer::UserFolder(system.folders(), false));
  });
  return INSTAVO_CONTINUE;
}

extern "C" INSTAVO_HOOK int Uninstall_Exit(void*) { return INSTAVO_DONE; }
