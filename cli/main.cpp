// The program, mensurix: the window (libMensurixWindow.so) for a command line without a command
// or with the window's own options, the commands (libMensurixCommands.so) for any other, each
// library loaded from beside the program.
//
// The front links the C library alone, on purpose: the dynamic loader looks every symbol of a
// loaded library up in the front's libraries first, and a front with the C++ library made each
// start of the window 2.3 million instructions longer than a program that links Qt itself. The
// window's libraries look their symbols up among themselves first (RTLD_DEEPBIND), which makes
// its start 0.3 million shorter than that program's, unless something is preloaded (an allocator
// of LD_PRELOAD or /etc/ld.so.preload, a sanitizer's runtime), which the window's libraries must
// then find first as every other library does. Qt Widgets is loaded on its own just before the
// window, in the same mode: Qt's libraries then bind among themselves without first searching the
// window's library, which exports nothing they use, and the start is 0.3 million shorter again.

#include "app/WindowEntry.h"
#include "cli/CommandsEntry.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// The code the window ends with when it cannot start.
constexpr int kGeneralError = static_cast<int>(0x80004005u);

// No word, or options that are not the commands' own: Qt's (-platform, -display, ...).
bool IsWindowLine(int argc, char** argv) {
  if (argc < 2) return true;
  const char* first = argv[1];
  if (first[0] != '-') return false;
  const char* const kCommandsOptions[] = {"--help", "-h", "--version", "-v"};
  for (const char* option : kCommandsOptions)
    if (strcmp(first, option) == 0) return false;
  return true;
}

using Entry = int (*)(int argc, char** argv);

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Valgrind's own preloads do not count: it redirects the functions it replaces in their code,
// whichever library a call was bound to, so the window starts under it as it starts without it.
bool OnlyValgrindPreloads(const char* preload) {
  char list[PATH_MAX];
  if (strlen(preload) >= sizeof list) return false;
  strcpy(list, preload);
  char* rest = list;
  while (char* entry = strsep(&rest, ": ")) {
    if (*entry && !strstr(entry, "/vgpreload_")) return false;
  }
  return true;
}
#endif

bool SomethingPreloaded() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return true;
#else
  const char* preload = getenv("LD_PRELOAD");
  return (preload && !OnlyValgrindPreloads(preload)) || access("/etc/ld.so.preload", F_OK) == 0;
#endif
}

int RunLibrary(const char* name, const char* entryName, int mode, int argc, char** argv) {
  // The program's own folder: the libraries lie beside the program and nowhere else.
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  char* slash = length > 0 ? static_cast<char*>(memrchr(path, '/', static_cast<size_t>(length))) : nullptr;
  if (!slash || static_cast<size_t>(slash + 1 - path) + strlen(name) >= sizeof path) {
    fprintf(stderr, "mensurix: cannot find the folder of the program\n");
    return kGeneralError;
  }
  strcpy(slash + 1, name);
  void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL | mode);
  const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, entryName)) : nullptr;
  if (!entry) {
    const char* reason = dlerror();
    fprintf(stderr, "mensurix: cannot start: %s\n", reason ? reason : path);
    return kGeneralError;
  }
  return entry(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  if (IsWindowLine(argc, argv)) {
    const int mode = SomethingPreloaded() ? 0 : RTLD_DEEPBIND;
    // Only a head start: when it fails, loading the window says why.
    dlopen(MX_WINDOW_TOOLKIT_LIBRARY_NAME, RTLD_LAZY | RTLD_LOCAL | mode);
    return RunLibrary(MX_WINDOW_LIBRARY_NAME, mx::kWindowEntryName, mode, argc, argv);
  }
  return RunLibrary(MX_COMMANDS_LIBRARY_NAME, mx::cli::kCommandsEntryName, 0, argc, argv);
}
