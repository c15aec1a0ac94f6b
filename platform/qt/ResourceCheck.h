#pragma once

// Whether a page's resources hold what the page names: its dialog template, and for every
// command and control notification of its message map, the control or the menu-bar command.
// The render tool checks every page of every picture with it.

#include <string>
#include <vector>

namespace mx::platform {

class Page;

// One line per lack; empty when the page has all it names. A command must be a control of the
// page's template, a command of its menu bar as it is now, or one the shell itself sends (OK,
// Cancel and the menu bar's Done and Cancel); a notification must come from a control of the
// template. Ranges of commands are not checked.
std::vector<std::string> MissingResources(const Page& page);

}  // namespace mx::platform
