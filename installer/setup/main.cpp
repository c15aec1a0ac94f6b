// mensurix-setup: installs Mensurix for a user and removes it, calling the package's setup
// hooks as the device's installer does.

#include "installer/setup/DesktopEntry.h"
#include "installer/setup/InstallLayout.h"
#include "installer/setup/Setup.h"
#include "platform/core/XdgFolders.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr char kUsage[] =
    "Usage: mensurix-setup install [--prefix DIR]\n"
    "       mensurix-setup uninstall [--prefix DIR]\n"
    "       mensurix-setup desktop-entry PROGRAM\n"
    "\n"
    "install    installs Mensurix from the folder of this program: for you alone in ~/.local\n"
    "           (the program and its files in lib/mensurix, a link in bin, a launcher in the\n"
    "           desktop's menu and the icon in the icon theme), or below DIR. A running\n"
    "           Mensurix is closed first, its settings saved.\n"
    "uninstall  removes what install put there; your settings stay.\n"
    "desktop-entry  writes the launcher for PROGRAM (an absolute path) to standard output.\n";

int Usage() {
  std::cerr << kUsage;
  return mx::setup::kSetupRefused;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace mx::setup;
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return kSetupDone;
  }
  if (command == "desktop-entry") {
    if (argc != 3) return Usage();
    const std::optional<std::string> entry = DesktopEntryFor(argv[2]);
    if (!entry) {
      std::cerr << "No launcher can start " << argv[2] << " (not an absolute path, or not UTF-8).\n";
      return kSetupRefused;
    }
    std::cout << *entry;
    return kSetupDone;
  }
  if (command != "install" && command != "uninstall") return Usage();

  std::optional<InstallLayout> layout;
  if (argc == 2) layout = UserLayout();
  else if (argc == 4 && std::strcmp(argv[2], "--prefix") == 0 && argv[3][0] != '\0') layout = PrefixLayout(argv[3]);
  else return Usage();

  const std::filesystem::path hostFolder = mx::platform::XdgFolders().ProgramFolder();
  return command == "install" ? Install(*layout, hostFolder, std::cout, std::cerr)
                              : Uninstall(*layout, hostFolder, std::cout, std::cerr);
}
