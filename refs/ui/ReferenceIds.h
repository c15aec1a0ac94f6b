#pragma once

// What more than one reference screen names: the combo box above the list, and the menu bars
// several screens show (Find and Find Again, 116, are in FindCodeIds.h; the screens not named
// here show the empty bar).

#include "screenparts/SharedIds.h"

namespace mx::refs {

// The combo box of sheets, groups or countries above list view 1018 (templates 105, 120, 125
// and 131).
inline constexpr int kControlCombo = 1017;

// "About": the emergency numbers and sales tax screens.
struct AboutMenuIds {
  static constexpr int kMenuBar = 120;
  static constexpr int kCommandAbout = res::kCommandAbout;
  static constexpr int kStringAbout = 40090;
};

// "Tools" with its one command, "Country card": the lists keyed by country. The country codes
// and voltages show it alone; the emergency numbers and sales tax show it beside "About".
struct CountryCardMenuIds {
  static constexpr int kMenuBar = 150;
  static constexpr int kCommandCountryCard = 40150;
  static constexpr int kStringTools = 40151;
};

// "Find" and "Tools" with "Find Again" and "Country card": the dialing codes, a list searched by
// code and keyed by country. Find Again in the drop-down starts disabled, as its key on the city
// area codes' bar 116 does.
struct DialingCodesMenuIds {
  static constexpr int kMenuBar = 117;
};

// "Done" (the shell's 59280): the wedding anniversaries screen.
struct DoneMenuIds {
  static constexpr int kMenuBar = 59137;
};

// The shell's "Done" and "Cancel" menu commands, which are also their labels' string ids.
inline constexpr int kCommandDone = 59280;
inline constexpr int kCommandCancel = 59281;

}  // namespace mx::refs
