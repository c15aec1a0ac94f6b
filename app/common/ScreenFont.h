#pragma once

#include <QFont>

#include <string_view>

namespace mx {

// A font of the face, with a character height of tenths / 10 points at the screen's vertical
// density, bold (weight 700) or normal (400), italic or not, never underlined; drawn with
// ClearType-like antialiasing when the user turned ClearType on.
QFont CreateScreenFont(std::u16string_view face, int tenthsOfPoint, bool bold, bool italic);

// The character height in pixels: tenths / 10 x dpi / 72 + 0.5, truncated.
int ScreenFontPixelHeight(int tenthsOfPoint, int dpi);

// Current user "Software\Microsoft\Shell" "ClearType" is the number 1.
bool IsClearTypeOn();

}  // namespace mx
