#pragma once

#include "installer/setup/InstallLayout.h"

#include <filesystem>
#include <ostream>

namespace mx::setup {

// What a run of the setup host ends with (its exit code).
enum SetupResult : int {
  kSetupDone = 0,
  kSetupIncomplete = 1,  // something listed could not be placed or removed (at worst nothing was)
  kSetupRefused = 2,     // nothing was changed: no package, no hooks, not installed
};

// Installs the package in packageFolder: Install_Init (which closes a running Mensurix on a
// reinstallation; one that waits on a message box is waited for, and said to), the files, the
// link and the launcher, then Install_Exit with what failed. Files an earlier installation had and
// this package no longer has are removed. Each failure is one line on err with the system's
// reason; an installation that could place no file says that Mensurix is not installed.
SetupResult Install(const InstallLayout& layout, const std::filesystem::path& packageFolder, std::ostream& out,
                    std::ostream& err);

// Removes the installation: Uninstall_Init (from the installed hooks, else those beside this
// host; a running Mensurix is waited for as by Install), every file of the installed package
// list, the link and the launcher if they are ours, the program's folder when nothing else is
// left in it and the other folders the installation made that are empty, then Uninstall_Exit.
SetupResult Uninstall(const InstallLayout& layout, const std::filesystem::path& hostFolder, std::ostream& out,
                      std::ostream& err);

}  // namespace mx::setup
