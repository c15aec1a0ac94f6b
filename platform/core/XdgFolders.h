#pragma once

#include "platform/core/Folders.h"

#include <filesystem>
#include <vector>

namespace mx::platform {

// The user's folders as the XDG base directory rules define them; a variable that is unset,
// empty or not an absolute path gives the default below the home folder.
std::filesystem::path UserHomeFolder();
std::filesystem::path UserConfigHome();  // $XDG_CONFIG_HOME, default ~/.config
std::filesystem::path UserDataHome();    // $XDG_DATA_HOME, default ~/.local/share

// Creates the folder and the missing folders above it, each new one with the given rights; the
// folders it made are added to made, the highest first. On failure errno holds the reason
// (ENOTDIR where a file that is not a folder stands in the way).
bool CreateFolders(const std::filesystem::path& folder, std::filesystem::perms rights,
                   std::vector<std::filesystem::path>* made = nullptr);

class XdgFolders : public Folders {
 public:
  std::filesystem::path ApplicationData(bool create) override;
  std::filesystem::path ProgramFolder() override;
};

}  // namespace mx::platform
