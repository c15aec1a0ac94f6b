#pragma once

#include "installer/InstavoHooks.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace mx::setup {

// What could not be put in place, as the installer tells Install_Exit.
struct InstallFailures {
  std::uint16_t folders = 0;
  std::uint16_t files = 0;
  std::uint16_t shortcuts = 0;
};

// The setup hooks of a package, loaded by absolute path (never through the library search
// path) and called as the device's installer calls them: without a window, the install
// folder as UTF-16.
class HookLibrary {
 public:
  // Nothing, with the reason in error, when the file is missing or lacks one of the hooks.
  static std::unique_ptr<HookLibrary> Load(const std::filesystem::path& file, std::string& error);
  ~HookLibrary();
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // False when the hook asks the installer to stop.
  bool InstallInit(bool previouslyInstalled, const std::filesystem::path& installFolder);
  void InstallExit(const std::filesystem::path& installFolder, const InstallFailures& failed);
  bool UninstallInit(const std::filesystem::path& installFolder);
  void UninstallExit();

 private:
  HookLibrary() = default;
  void* handle_ = nullptr;
  InstallInitHook installInit_ = nullptr;
  InstallExitHook installExit_ = nullptr;
  UninstallInitHook uninstallInit_ = nullptr;
  UninstallExitHook uninstallExit_ = nullptr;
};

}  // namespace mx::setup
