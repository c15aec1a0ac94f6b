#pragma once

// The program shell's own ids: its icons, the frame's commands and accelerators, its strings.

namespace mx::res {

// Icons (res/icons/svg/<id>/).
inline constexpr int kIconProgram = 128;

// The frame's commands.
inline constexpr int kCommandExit = 57665;
// The View keys of the desktop's window: turn it, and zoom through the handheld densities.
inline constexpr int kCommandTurn = 61101;
inline constexpr int kCommandZoomIn = 61102;
inline constexpr int kCommandZoomOut = 61103;

// Strings.
inline constexpr int kStringReferencesTitle = 16;
inline constexpr int kStringCalculationsTitle = 17;
inline constexpr int kStringProgramName = 128;

// The desktop's own messages: settings and the window.
inline constexpr int kStringSettingsUnreadable = 61002;  // "%s": where the file was kept
inline constexpr int kStringSettingsNotSaved = 61003;    // "%s": the settings file
inline constexpr int kStringSettingsTooLarge = 61005;    // "%s": the settings file

// Accelerators.
inline constexpr int kAcceleratorsFrame = 128;

}  // namespace mx::res
