#include "platform/core/XdgFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mx::platform {
namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserHomeFolder() {
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

std::filesystem::path UserConfigHome() {
  auto folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  return folder.empty() ? UserHomeFolder() / ".config" : folder;
}

std::filesystem::path UserDataHome() {
  auto folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
  return folder.empty() ? UserHomeFolder() / ".local" / "share" : folder;
}

bool CreateFolders(const std::filesystem::path& folder, std::filesystem::perms rights,
                   std::vector<std::filesystem::path>* made) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  const auto parent = folder.parent_path();
  if (!parent.empty() && parent != folder && !CreateFolders(parent, rights, made)) return false;
  if (mkdir(folder.c_str(), static_cast<mode_t>(rights)) == 0) {
    if (made) made->push_back(folder);
    return true;
  }
  if (errno != EEXIST) return false;
  if (std::filesystem::is_directory(folder, error)) return true;
  errno = ENOTDIR;
  return false;
}

std::filesystem::path XdgFolders::ApplicationData(bool create) {
  auto folder = UserDataHome();
  if (create) CreateFolders(folder, std::filesystem::perms::owner_all);
  return folder;
}

std::filesystem::path XdgFolders::ProgramFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error);
  return program.parent_path();
}

}  // namespace mx::platform
