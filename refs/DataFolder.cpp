#include "refs/DataFolder.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"

namespace mx::refs {

std::filesystem::path DataFolder() {
  platform::Folders* folders = platform::Core().folders;
  if (!folders) return {};
  return folders->ProgramFolder();
}

std::filesystem::path DataFilePath(std::u16string_view fileName) {
  std::filesystem::path folder = DataFolder();
  if (folder.empty()) return {};
  return folder / std::filesystem::path(std::u16string(fileName));
}

}  // namespace mx::refs
