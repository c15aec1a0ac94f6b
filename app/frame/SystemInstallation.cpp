#include "app/frame/SystemInstallation.h"

#include "installer/HookFiles.h"
#include "installer/setup/HookLibrary.h"
#include "platform/core/XdgFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace mx {
namespace {

constexpr char kHookLibraryName[] = "libInstavo.so";

bool OwnedByAnotherUser(const std::filesystem::path& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && status.st_uid != geteuid();
}

}  // namespace

void TakeFirstStartStepsOfSystemInstallation() {
  // Run before the program's own registry is open, so that a key the hook writes is read, not
  // written over.
  platform::XdgFolders folders;
  const std::filesystem::path programFolder = folders.ProgramFolder();
  const std::filesystem::path data = folders.ApplicationData(false);
  if (programFolder.empty() || data.empty() || !OwnedByAnotherUser(programFolder)) return;
  std::error_code error;
  if (std::filesystem::exists(data / installer::kUserFolderName / installer::kRatesFileName, error) || error) return;
  std::string reason;
  const std::unique_ptr<setup::HookLibrary> hooks = setup::HookLibrary::Load(programFolder / kHookLibraryName, reason);
  // Without its hooks the program still runs: the currency screen copies the installed rates itself.
  if (hooks) hooks->InstallExit(programFolder, {});
}

}  // namespace mx
