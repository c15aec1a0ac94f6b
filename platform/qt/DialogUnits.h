#pragma once

// Dialog templates are laid out in dialog units. The base units are 6 x 13 pixels at 96 dpi,
// scaled with the density: a horizontal unit is a quarter of the base width, a vertical unit an
// eighth of the base height, rounded as the system's MulDiv does.

#include <QRect>

namespace mx::platform {

int DialogBaseX();  // ScaledX(6)
int DialogBaseY();  // ScaledY(13)

int DialogUnitsToX(int units);
int DialogUnitsToY(int units);

// A template rectangle (x, y, cx, cy in dialog units) in pixels.
QRect DialogRectToPixels(int x, int y, int cx, int cy);

}  // namespace mx::platform
