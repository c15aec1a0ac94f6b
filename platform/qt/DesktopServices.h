#pragma once

// The desktop's implementations of the shell services, and what the program's start does to
// make the process a device screen.

namespace mx::platform {

// Installs the desktop's clipboard, beep, wait cursor, message boxes, shell open and process
// start into Shell(), and the user's number conventions and the download into Core(); they live
// until the process ends.
void InstallDesktopServices();

// For a QApplication that exists: loads the dialog fonts, sets the device's style (scroll-bar
// width, metrics by density) and its palette of system colours.
void PrepareDeviceApplication();

}  // namespace mx::platform
