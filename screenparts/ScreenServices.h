#pragma once

// The small services every screen shares: its menu bar, the clipboard, help and the calculator.

#include "platform/qt/MenuBar.h"
#include "shared/numbers/NumberText.h"

#include <string_view>

namespace mx {
namespace platform {
class Page;
class Window;
}

// The page's menu bar from a menu-bar resource (which names the menu feeding its drop-downs),
// or the empty bar holding only the input-panel button.
platform::MenuBar& CreateMenuBar(platform::Page& screen, int menuBarId);
platform::MenuBar& CreateMenuBar(platform::Page& screen);

// Puts the text on the clipboard as Unicode text; an empty text leaves the clipboard unchanged.
void CopyTextToClipboard(platform::Window& owner, std::u16string_view text);

// The help file "Mensurix.htm" of the program folder, opened at the anchor (such as "#unit")
// by the desktop's handler for it. Returns at once; when no program on the desktop opens it,
// a message box says so (nothing is said when the file is missing).
void ShowHelp(std::u16string_view anchor);
inline constexpr std::u16string_view kHelpFileName = u"Mensurix.htm";

// Installs the program's rule for the numbers its number fields take (PastedNumberText), as
// the program's start does.
void InstallNumberEntry();

// The settings' display options: what every screen shows its results and reads pasted numbers by.
DisplayOptions CurrentDisplayOptions();

// Starts the desktop's calculator: the program named by the current user's text value
// "Software\Mensurix\Device" "Calculator" when it is set, else the first of kCalculators
// found on the PATH. A failure is ignored.
void LaunchCalculator(platform::Window& owner);
inline constexpr std::u16string_view kCalculators[] = {
    u"gnome-calculator", u"kcalc", u"galculator", u"qalculate-gtk", u"qalculate-qt", u"mate-calc",
    u"xcalc"};

}  // namespace mx
