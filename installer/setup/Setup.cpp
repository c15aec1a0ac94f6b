#include "installer/setup/Setup.h"

#include "installer/HookFiles.h"
#include "installer/setup/DesktopEntry.h"
#include "installer/setup/HookLibrary.h"
#include "installer/setup/Package.h"
#include "platform/core/FileAccess.h"
#include "platform/core/InstanceChannel.h"
#include "platform/core/XdgFolders.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

// The folders an installation made, beside its package list, one a line: a removal takes away
// those left empty, and nothing that was there before.
constexpr char kMadeFoldersFileName[] = "Mensurix.folders";
constexpr std::size_t kMadeFoldersLimit = 64 * 1024;

// A closing Mensurix saves its settings and ends within a moment; one that runs on after that
// waits for an answer to a message box.
constexpr std::chrono::seconds kClosingMoment{2};
constexpr std::chrono::milliseconds kRunningLook{100};

// The reason the system gave for the last failure.
std::string Reason() { return platform::SystemErrorText(errno); }

// The folders a run made, and where making one failed: the highest folder of its path that was
// not there. A folder below one of those fails for the same reason and is not said again.
struct Folders {
  std::vector<fs::path> made;
  std::set<fs::path> failed;
};

fs::path HighestMissing(const fs::path& folder) {
  fs::path missing = folder;
  std::error_code error;
  for (fs::path p = folder; p != p.parent_path() && !fs::is_directory(p, error); p = p.parent_path()) missing = p;
  return missing;
}

bool MakeFolders(const fs::path& folder, Folders& folders, std::ostream& err) {
  for (fs::path p = folder; p != p.parent_path(); p = p.parent_path())
    if (folders.failed.contains(p)) return false;
  if (platform::CreateFolders(folder, kFolderRights, &folders.made)) return true;
  const std::string reason = Reason();
  err << "Could not make the folder " << folder.string() << ": " << reason << ".\n";
  folders.failed.insert(HighestMissing(folder));
  return false;
}

// Runs a hook that closes a running Mensurix, then waits until none runs, so that its files are
// never replaced or removed under it. A copy still running after the closing moment waits on a
// message box: that is said once, and the wait lasts until the box is answered.
bool WhileClosingTheProgram(const std::function<bool()>& hook, std::ostream& out) {
  std::atomic<bool> hookDone = false;
  bool said = false;
  const auto sayOnce = [&] {
    if (said || !platform::InstanceRunning(installer::kProgramName)) return;
    out << "Mensurix is still running with a message open; it ends when the message is answered.\n" << std::flush;
    said = true;
  };
  bool result = false;
  std::thread call([&] {
    result = hook();
    hookDone = true;
  });
  const auto moment = std::chrono::steady_clock::now() + kClosingMoment;
  while (!hookDone && std::chrono::steady_clock::now() < moment) std::this_thread::sleep_for(kRunningLook);
  if (!hookDone) sayOnce();
  call.join();
  while (platform::InstanceRunning(installer::kProgramName)) {
    sayOnce();
    std::this_thread::sleep_for(kRunningLook);
  }
  return result;
}

std::vector<fs::path> ReadMadeFolders(const fs::path& programFolder) {
  std::vector<fs::path> folders;
  const platform::FileBytes list = platform::ReadRegularFile(programFolder / kMadeFoldersFileName, kMadeFoldersLimit);
  if (list.outcome != platform::ReadOutcome::Read) return folders;
  std::istringstream lines(list.bytes);
  for (std::string line; std::getline(lines, line);)
    if (fs::path folder(line); folder.is_absolute()) folders.push_back(folder);
  return folders;
}

// The folders this installation and the ones before it made, for the removal.
bool WriteMadeFolders(const fs::path& programFolder, const std::vector<fs::path>& made, std::ostream& err) {
  std::vector<fs::path> folders = ReadMadeFolders(programFolder);
  for (const fs::path& folder : made)
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  std::string text;
  for (const fs::path& folder : folders) text += folder.string() + "\n";
  if (platform::ReplaceFileAtomically(programFolder / kMadeFoldersFileName, text)) return true;
  const std::string reason = Reason();
  err << "Could not write " << (programFolder / kMadeFoldersFileName).string() << ": " << reason << ".\n";
  return false;
}

// The folders an installation made that are empty now, the deepest first; a folder that holds
// anything stays.
void RemoveEmptyMadeFolders(std::vector<fs::path> folders) {
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return a.native().size() > b.native().size();
  });
  for (const fs::path& folder : folders) rmdir(folder.c_str());
}

// Every file lands in the program's folder as it lies in the package, so that the installed
// folder is a package too (its setup host can install again); an icon goes to the theme as well,
// and the completion where bash-completion finds it, named for the program.
std::vector<fs::path> Destinations(const InstallLayout& layout, const PackageFile& file, const std::string& program) {
  if (file.role == PackageRole::Icon) return {layout.programFolder / file.path, layout.ThemeIcon(file.themeSize, file.path)};
  if (file.role == PackageRole::Completion) return {layout.programFolder / file.path, layout.Completion(program)};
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

// Removes a file; one that is not there (nor its folder) is fine.
bool RemoveFile(const fs::path& path, std::ostream& err) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
  const std::string reason = Reason();
  err << "Could not remove " << path.string() << ": " << reason << ".\n";
  return false;
}

// The link on the PATH: made where there is none, kept when it is already ours, and anything
// else of that name is the user's and stays.
bool LinkProgram(const InstallLayout& layout, const std::string& program, Folders& folders, std::ostream& err) {
  const fs::path link = layout.binFolder / program;
  const fs::path target = layout.programFolder / program;
  if (LinksTo(link, target)) return true;
  std::error_code error;
  if (fs::exists(fs::symlink_status(link, error))) {
    err << link.string() << " is not a link to this installation: left as it is.\n";
    return false;
  }
  if (!MakeFolders(layout.binFolder, folders, err)) return false;
  fs::create_symlink(target, link, error);
  if (!error) return true;
  err << "Could not make the link " << link.string() << ": " << platform::SystemErrorText(error.value()) << ".\n";
  return false;
}

bool WriteLauncher(const InstallLayout& layout, const std::string& program, Folders& folders, std::ostream& err) {
  const std::optional<std::string> entry = DesktopEntryFor(layout.programFolder / program);
  const fs::path launcher = layout.Launcher();
  if (!entry) {
    err << "No launcher: the path " << (layout.programFolder / program).string()
        << " cannot stand in one (not UTF-8, or a control character).\n";
    return false;
  }
  if (!MakeFolders(launcher.parent_path(), folders, err)) return false;
  if (!platform::ReplaceFileAtomically(launcher, *entry, kLauncherRights)) {
    const std::string reason = Reason();
    err << "Could not write the launcher " << launcher.string() << ": " << reason << ".\n";
    return false;
  }
  return true;
}

// What an earlier version installed and this one no longer delivers.
void RemoveLeftovers(const InstallLayout& layout, const Package& earlier, const Package& now, std::ostream& err) {
  std::set<fs::path> kept;
  for (const PackageFile& file : now.files)
    for (const fs::path& path : Destinations(layout, file, now.program)) kept.insert(path);
  for (const PackageFile& file : earlier.files)
    for (const fs::path& path : Destinations(layout, file, earlier.program))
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
        << " is missing or not a package list).\n";
    return kSetupRefused;
  }
  std::string error;
  const std::unique_ptr<HookLibrary> hooks = HookLibrary::Load(packageFolder / package->hooks, error);
  if (!hooks) {
    err << "The package's setup hooks cannot be used: " << error << ".\n";
    return kSetupRefused;
  }
  const std::optional<Package> earlier = ReadPackage(layout.programFolder / kPackageFileName);
  std::error_code missing;
  const bool previouslyInstalled = earlier || fs::exists(layout.programFolder / package->program, missing);
  const auto init = [&] { return hooks->InstallInit(previouslyInstalled, layout.programFolder); };
  // The hook closes a running Mensurix only when one was installed before.
  if (!(previouslyInstalled ? WhileClosingTheProgram(init, out) : init())) {
    err << "The setup hooks stopped the installation; nothing was changed.\n";
    return kSetupRefused;
  }

  // Without its own folder nothing can be installed: said once, and nothing else is tried.
  Folders folders;
  if (!MakeFolders(layout.programFolder, folders, err)) {
    out << "Mensurix is not installed.\n";
    return kSetupIncomplete;
  }
  InstallFailures failed;
  int placed = 0;
  for (const PackageFile& file : package->files) {
    for (const fs::path& to : Destinations(layout, file, package->program)) {
      if (!MakeFolders(to.parent_path(), folders, err)) {
        ++failed.folders;
        continue;
      }
      if (platform::CopyFileAtomically(packageFolder / file.path, to, kPackageFileLimit,
                                       platform::CopyRights::FromSource)) {
        ++placed;
      } else {
        const std::string reason = Reason();
        ++failed.files;
        err << "Could not install " << to.string() << " from " << (packageFolder / file.path).string() << ": "
            << reason << ".\n";
      }
    }
  }
  if (placed == 0) {
    RemoveEmptyMadeFolders(folders.made);
    out << "Mensurix is not installed: none of its files could be put in place.\n";
    return kSetupIncomplete;
  }
  if (earlier) RemoveLeftovers(layout, *earlier, *package, err);
  if (!LinkProgram(layout, package->program, folders, err)) ++failed.shortcuts;
  if (!WriteLauncher(layout, package->program, folders, err)) ++failed.shortcuts;
  if (!WriteMadeFolders(layout.programFolder, folders.made, err)) ++failed.files;
  hooks->InstallExit(layout.programFolder, failed);

  const bool complete = failed.folders == 0 && failed.files == 0 && failed.shortcuts == 0;
  out << (complete ? "Mensurix is installed in " : "Mensurix is installed, with the failures above, in ")
      << layout.programFolder.string() << ".\nStart it from the desktop's menu or with "
      << (layout.binFolder / package->program).string() << ".\n";
  return complete ? kSetupDone : kSetupIncomplete;
}

SetupResult Uninstall(const InstallLayout& layout, const fs::path& hostFolder, std::ostream& out, std::ostream& err) {
  const std::optional<Package> package = ReadPackage(layout.programFolder / kPackageFileName);
  if (!package) {
    err << "Mensurix is not installed in " << layout.programFolder.string() << ".\n";
    return kSetupRefused;
  }
  std::string error;
  std::unique_ptr<HookLibrary> hooks = HookLibrary::Load(layout.programFolder / package->hooks, error);
  if (!hooks && hostFolder != layout.programFolder) hooks = HookLibrary::Load(hostFolder / package->hooks, error);
  if (!hooks) {
    err << "Removing without the setup hooks (" << error
        << "): a running Mensurix is not closed and your rates file stays.\n";
  } else if (!WhileClosingTheProgram([&] { return hooks->UninstallInit(layout.programFolder); }, out)) {
    err << "The setup hooks stopped the removal; nothing was changed.\n";
    return kSetupRefused;
  }

  const std::vector<fs::path> made = ReadMadeFolders(layout.programFolder);
  bool complete = RemoveFile(layout.Launcher(), err);
  const fs::path link = layout.binFolder / package->program;
  if (LinksTo(link, layout.programFolder / package->program)) complete = RemoveFile(link, err) && complete;
  for (const PackageFile& file : package->files) {
    for (const fs::path& path : Destinations(layout, file, package->program)) complete = RemoveFile(path, err) && complete;
    RemoveEmptyFolders(layout, file);
  }
  complete = RemoveFile(layout.programFolder / kMadeFoldersFileName, err) && complete;
  complete = RemoveFile(layout.programFolder / kPackageFileName, err) && complete;
  // Never a recursive removal: what else the folder holds is not ours.
  if (rmdir(layout.programFolder.c_str()) != 0 && errno != ENOENT)
    err << layout.programFolder.string() << " holds other files and stays.\n";
  RemoveEmptyMadeFolders(made);
  if (hooks) hooks->UninstallExit();

  out << (complete ? "Mensurix is removed from " : "Mensurix is removed, with the failures above, from ")
      << layout.programFolder.string() << ".\n";
  return complete ? kSetupDone : kSetupIncomplete;
}

}  // namespace mx::setup
