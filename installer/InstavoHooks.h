#pragma once

/*
 * The setup hooks of Mensurix, in libInstavo.so: the four functions an installer calls around
 * copying the program's files in and taking them out, found by name (dlsym) with C linkage.
 *
 * - Install_Init before the files are copied: closes a running Mensurix when this is a
 *   reinstallation (first call and previously installed both true), and returns once it has ended
 *   or about 10 seconds have passed.
 * - Install_Exit after they are copied: places the user's copy of the rates file and, on the
 *   themed platform, the start-menu icon image and its registry key.
 * - Uninstall_Init before the files are removed: closes a running Mensurix the same way, then
 *   removes the user's rates file, icon image and key, and the user folder when it is empty.
 * - Uninstall_Exit after they are removed.
 *
 * Each returns 0 (INSTAVO_CONTINUE for the two initialisations, INSTAVO_DONE for the two exits)
 * and never asks the installer to stop: failures are ignored. The window is the installer's, handed
 * on untouched. Texts are UTF-16 ending with a zero unit; a path has no length limit. A null or
 * relative install folder is taken as none: nothing is read from it or deleted in it.
 */

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdint.h>
#include <uchar.h>
#endif

#define INSTAVO_HOOK __attribute__((visibility("default")))

enum { INSTAVO_CONTINUE = 0, INSTAVO_DONE = 0 };

INSTAVO_HOOK int Install_Init(void* parentWindow, int firstCall, int previouslyInstalled,
                              const char16_t* installFolder);
INSTAVO_HOOK int Install_Exit(void* parentWindow, const char16_t* installFolder, uint16_t failedFolders,
                              uint16_t failedFiles, uint16_t failedRegistryKeys, uint16_t failedRegistryValues,
                              uint16_t failedShortcuts);
INSTAVO_HOOK int Uninstall_Init(void* parentWindow, const char16_t* installFolder);
INSTAVO_HOOK int Uninstall_Exit(void* parentWindow);

/* The same, as the installer holds them after dlsym. */
typedef int (*InstallInitHook)(void*, int, int, const char16_t*);
typedef int (*InstallExitHook)(void*, const char16_t*, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t);
typedef int (*UninstallInitHook)(void*, const char16_t*);
typedef int (*UninstallExitHook)(void*);

#ifdef __cplusplus
}
#endif
