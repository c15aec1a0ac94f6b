#pragma once

// Where the reference screens put their combo box, list and letter bar when their client area
// changes size, and how wide the list's columns become.

#include "refs/ScreenRect.h"

#include <optional>

namespace mx::refs {

enum class ListScreenLayout {
  LetterBarList,     // dialing codes, country codes (template 107)
  LetterBarGroups,   // city area codes (125)
  EmergencyNumbers,  // emergency numbers (131)
  Sheet,             // the sheet screens of template 105, clothing sizes, voltages
  CareLabels,        // a sheet whose one column spans the list
  LargeNumbers,      // the whole client area, the names taking what the numbers leave
  WholeList,         // wedding anniversaries: the whole client area
};

// What the layout reads of the device and of the screen's controls, in device pixels.
struct ListLayoutMetrics {
  int smallIconHeight = 0;    // the letter bar's height
  int scrollBarWidth = 0;     // of a vertical scroll bar
  int margin = 0;             // scaled(4): the combo box's inset on either side
  int comboTop = 0;           // where the combo box is now (the emergency screen keeps it there)
  int comboHeight = 0;        // the combo box's own height, which it keeps
  int otherColumnsWidth = 0;  // the list's columns after column 0, which keep their width
};

struct ListScreenRects {
  std::optional<ScreenRect> combo;      // none on screens without one
  ScreenRect list;                      // list view 1018, and 1086 on the voltage screen
  std::optional<ScreenRect> letterBar;  // on the four screens with a `LetterIndexBar`
  // The width to give column 0; none leaves the columns as they are.
  std::optional<int> columnWidth;
};

// The rectangles for a client area of that size. Every width and height is at least 0, however
// small the screen.
ListScreenRects LayOutListScreen(ListScreenLayout layout, ScreenSize client, const ListLayoutMetrics& metrics);

}  // namespace mx::refs
