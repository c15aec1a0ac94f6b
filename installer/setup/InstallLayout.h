#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mx::setup {

// Where an installation's files lie, following the desktop's conventions: the program with its
// data files beside it (it finds them beside its executable), a link on the PATH, a launcher
// in the desktop's menu, and the program's icon in the icon theme.
struct InstallLayout {
  std::filesystem::path programFolder;  // <prefix>/lib/mensurix
  std::filesystem::path binFolder;      // <prefix>/bin
  std::filesystem::path shareFolder;    // <prefix>/share, or $XDG_DATA_HOME for the user's own

  std::filesystem::path Launcher() const;  // <share>/applications/mensurix.desktop
  // <share>/icons/hicolor/<size>/apps/mensurix.svg, with the picture's own extension.
  std::filesystem::path ThemeIcon(std::string_view themeSize, const std::filesystem::path& picture) const;
  // <share>/bash-completion/completions/mensurix, named for the command it completes.
  std::filesystem::path Completion(std::string_view command) const;
};

// The user's own installation: ~/.local, with the launcher and icons under $XDG_DATA_HOME
// (by default ~/.local/share), where the desktop looks for them.
InstallLayout UserLayout();
// An installation below the given prefix (made absolute).
InstallLayout PrefixLayout(const std::filesystem::path& prefix);

}  // namespace mx::setup
