#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mx::setup {

// The launcher that puts Mensurix in the desktop's menu, starting the program at the given
// absolute path. Nothing when the path cannot stand in a desktop entry (not UTF-8, a control
// character, relative).
std::optional<std::string> DesktopEntryFor(const std::filesystem::path& program);

}  // namespace mx::setup
