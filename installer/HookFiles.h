#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mx::platform {
class Folders;
class Registry;
}  // namespace mx::platform

namespace mx::installer {

// The names the hooks share with the program: its channel and window title, the files it reads
// beside itself and in the user folder, and the start menu's icon key for its shortcut.
inline constexpr char16_t kProgramName[] = u"Mensurix";
inline constexpr char kUserFolderName[] = "Mensurix";
inline constexpr char kRatesFileName[] = "exchange_eng.csv";
inline constexpr char kIconFileName[] = "Mensurix.png";
inline constexpr char16_t kStartMenuIconKey[] = u"Security\\Shell\\StartInfo\\Start\\Mensurix.lnk";
inline constexpr char16_t kIconValue[] = u"Icon";

// The install folder as the installer hands it: empty when it is null, not UTF-16 or not an
// absolute path, so that no file is taken from or deleted in the current folder.
std::filesystem::path InstallFolderOf(const char16_t* text);

// The application-data folder, then "Mensurix"; made (and the folders above it) when create is
// true. Empty when the platform has no application-data folder.
std::filesystem::path UserFolder(platform::Folders& folders, bool create);

// Install_Exit's work: the user's rates file always, and the start-menu icon on the themed look
// only; elsewhere no icon image and no key are left.
void PlaceUserFiles(platform::Registry& registry, bool themed, const std::filesystem::path& userFolder,
                    const std::filesystem::path& installFolder);

// Uninstall_Init's work after the close: the icon key and image whatever the look is now, the
// user's rates file, and the user folder if nothing else is left in it.
void RemoveUserFiles(platform::Registry& registry, const std::filesystem::path& userFolder);

}  // namespace mx::installer
