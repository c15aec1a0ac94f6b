#include "installer/setup/HookLibrary.h"

#include "platform/core/Utf8.h"

#include <dlfcn.h>
#include <optional>

namespace mx::setup {
namespace {

template <typename Hook>
bool Find(void* handle, const char* name, Hook& hook) {
  hook = reinterpret_cast<Hook>(dlsym(handle, name));
  return hook != nullptr;
}

// The folder as the hooks take it; a path that is not UTF-8 reaches them as none.
std::optional<std::u16string> FolderText(const std::filesystem::path& folder) {
  return platform::Utf8ToUtf16(folder.native());
}

const char16_t* TextOrNull(const std::optional<std::u16string>& text) { return text ? text->c_str() : nullptr; }

}  // namespace

std::unique_ptr<HookLibrary> HookLibrary::Load(const std::filesystem::path& file, std::string& error) {
  if (!file.is_absolute()) {
    error = file.string() + ": not an absolute path";
    return nullptr;
  }
  std::unique_ptr<HookLibrary> library(new HookLibrary);
  library->handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library->handle_) {
    const char* reason = dlerror();
    error = reason ? reason : file.string() + ": cannot be loaded";
    return nullptr;
  }
  if (!Find(library->handle_, "Install_Init", library->installInit_) ||
      !Find(library->handle_, "Install_Exit", library->installExit_) ||
      !Find(library->handle_, "Uninstall_Init", library->uninstallInit_) ||
      !Find(library->handle_, "Uninstall_Exit", library->uninstallExit_)) {
    error = file.string() + ": not the setup hooks (a hook is missing)";
    return nullptr;
  }
  return library;
}

HookLibrary::~HookLibrary() {
  if (handle_) dlclose(handle_);
}

bool HookLibrary::InstallInit(bool previouslyInstalled, const std::filesystem::path& installFolder) {
  const auto folder = FolderText(installFolder);
  return installInit_(nullptr, 1, previouslyInstalled ? 1 : 0, TextOrNull(folder)) == INSTAVO_CONTINUE;
}

void HookLibrary::InstallExit(const std::filesystem::path& installFolder, const InstallFailures& failed) {
  const auto folder = FolderText(installFolder);
  // The setup host writes no registry keys or values of its own.
  installExit_(nullptr, TextOrNull(folder), failed.folders, failed.files, 0, 0, failed.shortcuts);
}

bool HookLibrary::UninstallInit(const std::filesystem::path& installFolder) {
  const auto folder = FolderText(installFolder);
  return uninstallInit_(nullptr, TextOrNull(folder)) == INSTAVO_CONTINUE;
}

void HookLibrary::UninstallExit() { uninstallExit_(nullptr); }

}  // namespace mx::setup
