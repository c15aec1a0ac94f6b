#include "installer/setup/InstallLayout.h"

#include "platform/core/XdgFolders.h"

namespace mx::setup {
namespace {

namespace fs = std::filesystem;

// The build names these, so that `cmake --install` lays the files out the same way.
constexpr char kProgramSubfolder[] = MX_PROGRAM_SUBFOLDER;
constexpr char kDesktopId[] = MX_DESKTOP_ID;

InstallLayout Below(const fs::path& prefix, fs::path share) {
  return {prefix / kProgramSubfolder, prefix / "bin", std::move(share)};
}

}  // namespace

fs::path InstallLayout::Launcher() const { return shareFolder / "applications" / (std::string(kDesktopId) + ".desktop"); }

fs::path InstallLayout::ThemeIcon(std::string_view themeSize, const fs::path& picture) const {
  return shareFolder / "icons" / "hicolor" / themeSize / "apps" / (kDesktopId + picture.extension().string());
}

fs::path InstallLayout::Completion(std::string_view command) const {
  return shareFolder / "bash-completion" / "completions" / command;
}

InstallLayout UserLayout() { return Below(platform::UserHomeFolder() / ".local", platform::UserDataHome()); }

InstallLayout PrefixLayout(const fs::path& prefix) {
  const fs::path absolute = fs::absolute(prefix).lexically_normal();
  return Below(absolute, absolute / "share");
}

}  // namespace mx::setup
