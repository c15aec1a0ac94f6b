#pragma once

// The system's message box as the device shows it: the icon beside the text and the buttons
// below, modal over the device screen and never wider than it, so that a long text wraps on the
// screen instead of running past its edges.

#include "platform/qt/ShellServices.h"

#include <string_view>

class QWidget;

namespace mx::platform {

// Shows the box over `over` (none: the primary screen) until a button is chosen; returns its
// command (IDOK, IDYES...). Closing the box without a button gives what Escape gives: its Cancel,
// its only button, or its No.
int RunMessageBox(QWidget* over, std::u16string_view text, std::u16string_view caption, MessageBoxIcon icon,
                  MessageBoxButtons buttons);

// Closes every box RunMessageBox shows, innermost first, as Escape would, so each run returns what
// Escape gives; the shell's CloseMessageBoxes comes here when a signal ends the program.
void CloseMessageBoxDialogs();

}  // namespace mx::platform
