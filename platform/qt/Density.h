#pragma once

// The screen's logical density in dots per inch, read once and kept, and the program's scaling
// of sizes designed for 96 dpi by it.

#include "platform/core/Scaling.h"

namespace mx::platform {

struct Density {
  int x = 96;
  int y = 96;
  bool operator==(const Density&) const = default;
};

// The density of the device screen: the one the program forced, else, read on first use, the
// logical density of the desktop's primary screen.
const Density& ScreenDensity();

// Replaces the kept density: the density the program forces at start, and the render tool's
// and the tests', before any screen is built.
void OverrideScreenDensity(Density density);
// Forgets the kept density: the next use reads it again.
void ForgetScreenDensity();

// The horizontal density for x positions and widths, the vertical one for y and heights.
inline int ScaledX(int n) { return ScaleBy(n, ScreenDensity().x); }
inline int ScaledY(int n) { return ScaleBy(n, ScreenDensity().y); }

// True when the density is one of the four the device screens come in.
constexpr bool IsDeviceDensity(int dpi) { return dpi == 96 || dpi == 128 || dpi == 131 || dpi == 192; }

}  // namespace mx::platform
