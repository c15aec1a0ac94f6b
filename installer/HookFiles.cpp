#include "installer/HookFiles.h"

#include "platform/core/FileAccess.h"
#include "platform/core/Folders.h"
#include "platform/core/Registry.h"
#include "platform/core/Utf8.h"
#include "platform/core/XdgFolders.h"

#include <sys/stat.h>
#include <unistd.h>

namespace mx::installer {
namespace {

namespace fs = std::filesystem;

// Far above the delivered files (a rates file of a few kilobytes, an icon image of a few more).
constexpr std::size_t kDeliveredFileLimit = std::size_t{16} << 20;

bool OwnedByUser(const fs::path& path, bool folder) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || status.st_uid != geteuid()) return false;
  return folder ? S_ISDIR(status.st_mode) : (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

// The image beside the program goes only from a folder the user owns: a shared prefix that
// another user (or root) installed into keeps its file.
void DeleteInstalledIcon(const fs::path& installFolder) {
  if (installFolder.empty() || !OwnedByUser(installFolder, true)) return;
  const fs::path icon = installFolder / kIconFileName;
  if (OwnedByUser(icon, false)) unlink(icon.c_str());
}

void RegisterStartMenuIcon(platform::Registry& registry, const fs::path& userIcon) {
  const std::optional<std::u16string> path = platform::Utf8ToUtf16(userIcon.native());
  if (!path) return;
  platform::RegKey key = 0;
  if (!registry.CreateKey(platform::Hive::LocalMachine, kStartMenuIconKey, key)) return;
  // A text value: its size counts the terminating zero.
  registry.SetValue(key, kIconValue, platform::ValueType::Text, path->c_str(), (path->size() + 1) * sizeof(char16_t));
  registry.CloseKey(key);
}

void RemoveStartMenuIcon(platform::Registry& registry, const fs::path& userFolder) {
  registry.DeleteKey(platform::Hive::LocalMachine, kStartMenuIconKey);
  if (!userFolder.empty()) unlink((userFolder / kIconFileName).c_str());
}

}  // namespace

fs::path InstallFolderOf(const char16_t* text) {
  if (!text) return {};
  const std::optional<std::string> bytes = platform::Utf16ToUtf8(std::u16string_view(text));
  if (!bytes) return {};
  fs::path folder(*bytes);
  return folder.is_absolute() ? folder : fs::path();
}

fs::path UserFolder(platform::Folders& folders, bool create) {
  const fs::path data = folders.ApplicationData(create);
  if (data.empty()) return {};
  const fs::path folder = data / kUserFolderName;
  if (create) platform::CreateFolders(folder, fs::perms::owner_all);
  return folder;
}

void PlaceUserFiles(platform::Registry& registry, bool themed, const fs::path& userFolder,
                    const fs::path& installFolder) {
  if (userFolder.empty()) return;
  // Always the installed rates, even over newer ones the user downloaded: they are the ones
  // delivered with this program.
  if (!installFolder.empty())
    platform::CopyFileAtomically(installFolder / kRatesFileName, userFolder / kRatesFileName, kDeliveredFileLimit);
  if (themed) {
    if (!installFolder.empty())
      platform::CopyFileAtomically(installFolder / kIconFileName, userFolder / kIconFileName, kDeliveredFileLimit);
    RegisterStartMenuIcon(registry, userFolder / kIconFileName);
  } else {
    DeleteInstalledIcon(installFolder);
    // An earlier installation on the themed look may have left both.
    RemoveStartMenuIcon(registry, userFolder);
  }
}

void RemoveUserFiles(platform::Registry& registry, const fs::path& userFolder) {
  RemoveStartMenuIcon(registry, userFolder);
  if (userFolder.empty()) return;
  unlink((userFolder / kRatesFileName).c_str());
  // Only an empty folder goes: whatever else the user keeps there stays, and the folder with it.
  rmdir(userFolder.c_str());
}

}  // namespace mx::installer
