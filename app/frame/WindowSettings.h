#pragma once

// How the device window was left, kept in the current user's "Software\Mensurix\Device" beside
// the forced density "Dpi" (ForcedDensity.h): DWORD "Landscape" (1 for landscape), and the
// window's top-left corner on the desktop as the DWORDs "Left" and "Top" (signed). The program
// hands the device shell what it stored; the shell names no key.

#include <optional>

class QPoint;

namespace mx {

struct WindowPlacement {
  bool landscape = false;
  bool hasPosition = false;
  int left = 0;
  int top = 0;
  bool operator==(const WindowPlacement&) const = default;
};

WindowPlacement StoredWindowPlacement();
// Writes the values that differ from those stored, and "Dpi" when a density was chosen.
void StoreWindowPlacement(const WindowPlacement& placement, std::optional<int> chosenDpi);

// The densities the View keys zoom through, in order, and the next one up or down from a
// density (the nearest in that direction; the same at either end).
inline constexpr int kZoomDensities[] = {96, 128, 131, 192};
int NextZoomDensity(int dpi, bool up);

}  // namespace mx
