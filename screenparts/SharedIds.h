#pragma once

// The ids the screens of more than one subsystem name. The numbers are the resources' own; the
// tables hold what they stand for (screenparts/ScreenPartResources.h).

namespace mx::res {

// The list screens' dialog: home, References, Calculations, the category chooser.
inline constexpr int kDialogList = 122;

// The list view of the list screens and the reference screens.
inline constexpr int kControlList = 1018;

// About: the frame's, and the sales tax and emergency numbers screens' own.
inline constexpr int kCommandAbout = 40004;

inline constexpr int kStringInvalidValue = 12;
// The help file could not be shown (ShowHelp).
inline constexpr int kStringHelpNotShown = 61001;

// The empty menu bar, holding only the input-panel button.
inline constexpr int kMenuBarEmpty = 0;

}  // namespace mx::res
