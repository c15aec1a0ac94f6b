#pragma once

#include <optional>

namespace mx {

// The density the user forces on the device screen, if any: the environment variable MX_DPI
// ("96", "128", "131" or "192"), else the current user's DWORD "Software\Mensurix\Device" "Dpi"
// (the same four values). Any other value forces nothing.
std::optional<int> ForcedScreenDensity();

// Hands the forced density to the device shell; without one, the shell takes the desktop's.
// Called once at start, before any screen is made.
void ApplyForcedScreenDensity();

}  // namespace mx
