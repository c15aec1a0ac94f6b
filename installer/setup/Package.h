#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::setup {

// The package list: what an installation of Mensurix consists of. The build writes it beside
// the program as "Mensurix.package" and the setup host installs it with the rest, so that a
// removal knows what to remove. One file a line:
//   program mensurix            the program, started by the launcher and the link
//   hooks libInstavo.so         the setup hooks, called around installing and removing
//   file CurrencyCode.dat       anything else of the program's folder
//   icon 16x16 icons/16x16.svg  a picture of the program's icon for the icon theme, by size
//   completion mensurix.bash    the bash completion of the program's commands, for bash-completion
// Blank lines and lines starting with "#" are left out.
inline constexpr char kPackageFileName[] = "Mensurix.package";

enum class PackageRole { Program, Hooks, File, Icon, Completion };

struct PackageFile {
  PackageRole role = PackageRole::File;
  std::string path;       // in the package's folder; a bare file name unless an icon
  std::string themeSize;  // icons: the icon theme's folder, "16x16" or "scalable"
};

struct Package {
  std::vector<PackageFile> files;
  std::string program;  // the file names of the program and of the hooks
  std::string hooks;
};

// The list, or nothing when a line is of no known form, a name could leave its folder (an
// absolute path, "..", a control character), an icon is neither SVG nor PNG, or the program
// or the hooks are not named exactly once.
std::optional<Package> PackageOf(std::string_view text);
std::optional<Package> ReadPackage(const std::filesystem::path& file);

}  // namespace mx::setup
