#pragma once

#include <filesystem>
#include <string_view>

namespace mx::refs {

// The folder of the running program: data files and image libraries are looked up there and
// nowhere else. Empty when no Folders service is installed.
std::filesystem::path DataFolder();

// The full path of a file in the data folder. Empty when the data folder is unknown, so that
// reading it fails instead of finding a file of that name somewhere else.
std::filesystem::path DataFilePath(std::u16string_view fileName);

}  // namespace mx::refs
