#include "installer/setup/Setup.h"

#include "installer/setup/DesktopEntry.h"
#include "installer/setup/HookLibrary.h"
#include "installer/setup/Package.h"
#include "platform/core/FileAccess.h"
#include "platform/core/XdgFolders.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace mx::setup {
namespace {

namespace fs = std::filesystem;

// The program with its debugging information is some tens of megabytes.
constexpr std::size_t kPackageFileLimit = std::size_t{1} << 30;
constexpr fs::perms kFolderRights = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec;
constexpr mode_t kLauncherRights = 0644;

// Every file lands in the program's folder as it lies in the package, so that the installed
// folder is a package too (its setup host can install again); an icon goes to the theme as well.
std::vector<fs::path> Destinations(const InstallLayout& layout, const PackageFile& file) {
  if (file.role == PackageRole::Icon) return {layout.programFolder / file.path, layout.ThemeIcon(file.themeSize, file.path)};
  return {layout.programFolder / file.path};
}

// A link written relative to its folder (as `cmake --install` and the Debian package make it)
// is ours as much as an absolute one.
bool LinksTo(const fs::path& link, const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(link, error))) return false;
  const fs::path written = fs::read_symlink(link, error);
  if (error) return false;
  return (written.is_absolute() ? written : (link.parent_path() / written).lexically_normal()) == target;
}

// Removes a file; one that is not there is fine.
bool RemoveFile(const fs::path& path, std::ostream& err) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  err << "Could not remove " << path.string() << "\n";
  return false;
}

// The link on the PATH: made where there is none, kept when it is already ours, and anything
// else of that name is the user's and stays.
bool LinkProgram(const InstallLayout& layout, const std::string& program, std::ostream& err) {
  const fs::path link = layout.binFolder / program;
  const fs::path target = layout.programFolder / program;
  if (LinksTo(link, target)) return true;
  std::error_code error;
  if (fs::exists(fs::symlink_status(link, error))) {
    err << link.string() << " is not a link to this installation: left as it is\n";
    return false;
  }
  if (platform::CreateFolders(layout.binFolder, kFolderRights)) {
    fs::create_symlink(target, link, error);
    if (!error) return true;
  }
  err << "Could not make the link " << link.string() << "\n";
  return false;
}

bool WriteLauncher(const InstallLayout& layout, const std::string& program, std::ostream& err) {
  const std::optional<std::string> entry = DesktopEntryFor(layout.programFolder / program);
  const fs::path launcher = layout.Launcher();
  if (!entry) {
    err << "No launcher: the path " << (layout.programFolder / program).string()
        << " cannot stand in one (not UTF-8, or a control character)\n";
    return false;
  }
  if (!platform::CreateFolders(launcher.parent_path(), kFolderRights) ||
      !platform::ReplaceFileAtomically(launcher, *entry, kLauncherRights)) {
    err << "Could not write the launcher " << launcher.string() << "\n";
    return false;
  }
  return true;
}

// What an earlier version installed and this one no longer delivers.
void RemoveLeftovers(const InstallLayout& layout, const Package& earlier, const Package& now, std::ostream& err) {
  std::set<fs::path> kept;
  for (const PackageFile& file : now.files)
    for (const fs::path& path : Destinations(layout, file)) kept.insert(path);
  for (const PackageFile& file : earlier.files)
    for (const fs::path& path : Destinations(layout, file))
      if (!kept.contains(path)) RemoveFile(path, err);
}

// The folders a package file lay in below the program's folder, when nothing else is left there.
void RemoveEmptyFolders(const InstallLayout& layout, const PackageFile& file) {
  for (fs::path folder = (layout.programFolder / file.path).parent_path(); folder != layout.programFolder;
       folder = folder.parent_path())
    if (rmdir(folder.c_str()) != 0) return;
}

}  // namespace

SetupResult Install(const InstallLayout& layout, const fs::path& packageFolder, std::ostream& out, std::ostream& err) {
  const std::optional<Package> package = ReadPackage(packageFolder / kPackageFileName);
  if (!package) {
    err << "No package of Mensurix in " << packageFolder.string() << " (" << kPackageFileName
        << " is missing or not a package list)\n";
    return kSetupRefused;
  }
  std::string error;
  const std::unique_ptr<HookLibrary> hooks = HookLibrary::Load(packageFolder / package->hooks, error);
  if (!hooks) {
    err << "The package's setup hooks cannot be used: " << error << "\n";
    return kSetupRefused;
  }
  const std::optional<Package> earlier = ReadPackage(layout.programFolder / kPackageFileName);
  std::error_code missing;
  const bool previouslyInstalled = earlier || fs::exists(layout.programFolder / package->program, missing);
  if (!hooks->InstallInit(previouslyInstalled, layout.programFolder)) {
    err << "The setup hooks stopped the installation; nothing was changed\n";
    return kSetupRefused;
  }

  InstallFailures failed;
  if (!platform::CreateFolders(layout.programFolder, kFolderRights)) ++failed.folders;
  for (const PackageFile& file : package->files) {
    for (const fs::path& to : Destinations(layout, file)) {
      if (!platform::CreateFolders(to.parent_path(), kFolderRights)) {
        ++failed.folders;
        err << "Could not make the folder " << to.parent_path().string() << "\n";
        continue;
      }
      if (!platform::CopyFileAtomically(packageFolder / file.path, to, kPackageFileLimit,
                                        platform::CopyRights::FromSource)) {
        ++failed.files;
        err << "Could not install " << to.string() << " from " << (packageFolder / file.path).string() << "\n";
      }
    }
  }
  if (earlier) RemoveLeftovers(layout, *earlier, *package, err);
  if (!LinkProgram(layout, package->program, err)) ++failed.shortcuts;
  if (!WriteLauncher(layout, package->program, err)) ++failed.shortcuts;
  hooks->InstallExit(layout.programFolder, failed);

  const bool complete = failed.folders == 0 && failed.files == 0 && failed.shortcuts == 0;
  out << (complete ? "Mensurix is installed in " : "Mensurix is installed, with the failures above, in ")
      << layout.programFolder.string() << ".\nStart it from the desktop's menu or with "
      << (layout.binFolder / package->program).string() << "\n";
  return complete ? kSetupDone : kSetupIncomplete;
}

SetupResult Uninstall(const InstallLayout& layout, const fs::path& hostFolder, std::ostream& out, std::ostream& err) {
  const std::optional<Package> package = ReadPackage(layout.programFolder / kPackageFileName);
  if (!package) {
    err << "Mensurix is not installed in " << layout.programFolder.string() << "\n";
    return kSetupRefused;
  }
  std::string error;
  std::unique_ptr<HookLibrary> hooks = HookLibrary::Load(layout.programFolder / package->hooks, error);
  if (!hooks && hostFolder != layout.programFolder) hooks = HookLibrary::Load(hostFolder / package->hooks, error);
  if (!hooks) {
    err << "Removing without the setup hooks (" << error
        << "): a running Mensurix is not closed and your rates file stays\n";
  } else if (!hooks->UninstallInit(layout.programFolder)) {
    err << "The setup hooks stopped the removal; nothing was changed\n";
    return kSetupRefused;
  }

  bool complete = RemoveFile(layout.Launcher(), err);
  const fs::path link = layout.binFolder / package->program;
  if (LinksTo(link, layout.programFolder / package->program)) complete = RemoveFile(link, err) && complete;
  for (const PackageFile& file : package->files) {
    for (const fs::path& path : Destinations(layout, file)) complete = RemoveFile(path, err) && complete;
    RemoveEmptyFolders(layout, file);
  }
  complete = RemoveFile(layout.programFolder / kPackageFileName, err) && complete;
  // Never a recursive removal: what else the folder holds is not ours.
  if (rmdir(layout.programFolder.c_str()) != 0 && errno != ENOENT)
    err << layout.programFolder.string() << " holds other files and stays\n";
  if (hooks) hooks->UninstallExit();

  out << (complete ? "Mensurix is removed from " : "Mensurix is removed, with the failures above, from ")
      << layout.programFolder.string() << "\n";
  return complete ? kSetupDone : kSetupIncomplete;
}

}  // namespace mx::setup
