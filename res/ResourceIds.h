#pragma once

// Names for the resource, control, command and string ids the screens refer to. The numbers are
// the resources' own; the tables in this folder hold what they stand for.

namespace mx::res {

// Dialog templates.
inline constexpr int kDialogAbout = 102;
inline constexpr int kDialogOptions = 104;
inline constexpr int kDialogList = 122;  // home, References, Calculations, category chooser
inline constexpr int kDialogUnit = 129;
inline constexpr int kDialogUnitList = 132;

// Icons.
inline constexpr int kIconProgram = 128;
inline constexpr int kIconHomeFirst = 500;  // 500 to 507, one per home entry
inline constexpr int kIconReferencesRow = 502;
inline constexpr int kIconCalculationsRow = 503;
inline constexpr int kIconSwap = 130;
inline constexpr int kIconCategoryRow = 132;
inline constexpr int kIconUnitButton = 133;

// Controls.
inline constexpr int kControlList = 1018;
inline constexpr int kControlAboutName = 1050;
inline constexpr int kControlOptionsHeading = 1083;
inline constexpr int kControlDigitGrouping = 1015;
inline constexpr int kControlDecimalPlaces = 1016;

// Commands.
inline constexpr int kCommandOk = 1;
inline constexpr int kCommandCancel = 2;
inline constexpr int kCommandAbout = 40004;
inline constexpr int kCommandExit = 57665;
inline constexpr int kCommandDone = 59280;
inline constexpr int kCommandMenuCancel = 59281;

// Strings.
inline constexpr int kStringFrom = 3;
inline constexpr int kStringTo = 4;
inline constexpr int kStringInvalidValue = 12;
inline constexpr int kStringReferencesTitle = 16;
inline constexpr int kStringCalculationsTitle = 17;
inline constexpr int kStringRatesMissing = 21;        // followed by the publisher's address
inline constexpr int kStringDownloadConfirm = 22;
inline constexpr int kStringDownloadDone = 23;        // "%s": the long date of the new rates
inline constexpr int kStringDownloadFailed = 24;
inline constexpr int kStringRatesUnreadable = 26;
inline constexpr int kStringDecimalPlacesFirst = 100;  // 100 to 104, index = DeciSize
inline constexpr int kStringProgramName = 128;
inline constexpr int kStringReferenceFirst = 3000;     // 3000 to 3013
inline constexpr int kStringCalculationFirst = 3100;   // 3100 to 3114
inline constexpr int kStringHomeFirst = 3200;          // 3200 to 3207

inline constexpr int kReferenceCount = 14;
inline constexpr int kCalculationCount = 15;
inline constexpr int kHomeEntryCount = 8;
inline constexpr int kDecimalPlacesChoices = 5;

// Menu bars; kMenuBarEmpty holds only the input-panel button.
inline constexpr int kMenuBarEmpty = 0;
inline constexpr int kMenuBarUnitBefore5 = 128;
inline constexpr int kMenuBarUnit = 59394;

// Accelerators.
inline constexpr int kAcceleratorsFrame = 128;

}  // namespace mx::res
