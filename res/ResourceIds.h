#pragma once

// The ids more than one subsystem names, and the program shell's own. The numbers are the
// resources' own; the tables hold what they stand for. The ids of a screen's dialog, menus and
// commands are declared once, in the ids header beside the screen (units/ui/UnitScreenIds.h...),
// for the screen and its resource rows alike.

namespace mx::res {

// The list screens' dialog: home, References, Calculations, the category chooser.
inline constexpr int kDialogList = 122;

// The list view of the list screens and the reference screens.
inline constexpr int kControlList = 1018;

// Icons (res/icons/svg/<id>/).
inline constexpr int kIconProgram = 128;
inline constexpr int kIconReferencesRow = 502;
inline constexpr int kIconCalculationsRow = 503;
inline constexpr int kIconSwap = 130;
inline constexpr int kIconCategoryRow = 132;
inline constexpr int kIconUnitButton = 133;

// The frame's commands.
inline constexpr int kCommandAbout = 40004;
inline constexpr int kCommandExit = 57665;
// The View keys of the desktop's window: turn it, and zoom through the handheld densities.
inline constexpr int kCommandTurn = 61101;
inline constexpr int kCommandZoomIn = 61102;
inline constexpr int kCommandZoomOut = 61103;

// Strings.
inline constexpr int kStringInvalidValue = 12;
inline constexpr int kStringReferencesTitle = 16;
inline constexpr int kStringCalculationsTitle = 17;
inline constexpr int kStringProgramName = 128;
inline constexpr int kStringReferenceFirst = 3000;     // 3000 to 3013
inline constexpr int kStringCalculationFirst = 3100;   // 3100 to 3114

// The messages of the rates store and the rate download (currency/logic).
inline constexpr int kStringRatesMissing = 21;        // followed by the publisher's address
inline constexpr int kStringDownloadConfirm = 22;
inline constexpr int kStringDownloadDone = 23;        // "%s": the long date of the new rates
inline constexpr int kStringDownloadFailed = 24;
inline constexpr int kStringRatesUnreadable = 26;

// The desktop's own messages: help, settings and the window.
inline constexpr int kStringHelpNotShown = 61001;
inline constexpr int kStringSettingsUnreadable = 61002;  // "%s": where the file was kept
inline constexpr int kStringSettingsNotSaved = 61003;    // "%s": the settings file, then the cause
inline constexpr int kStringDensityNextStart = 61004;    // "%d": the density chosen
inline constexpr int kStringSettingsTooLarge = 61005;    // "%s": the settings file
inline constexpr int kStringSettingsNotRead = 61010;     // "%s": the settings file, then the reason
// The cause a settings file could not be saved, for kStringSettingsNotSaved; "%s": the reason.
inline constexpr int kStringSettingsCauseNotRead = 61011;
inline constexpr int kStringSettingsCauseNotWritten = 61012;

inline constexpr int kReferenceCount = 14;
inline constexpr int kCalculationCount = 15;
inline constexpr int kHomeEntryCount = 8;

// The empty menu bar, holding only the input-panel button.
inline constexpr int kMenuBarEmpty = 0;

// Accelerators.
inline constexpr int kAcceleratorsFrame = 128;

}  // namespace mx::res
