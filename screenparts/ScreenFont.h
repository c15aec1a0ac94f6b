#pragma once

#include <QFont>

#include <string_view>

namespace mx {

// A font of the face, with a character height of tenths / 10 points at the screen's vertical
// density, bold (weight 700) or normal (400), italic or not, never underlined; drawn with
// ClearType-like antialiasing when the user turned ClearType on.
QFont CreateScreenFont(std::u16string_view face, int tenthsOfPoint, bool bold, bool italic);

// Current user "Software\Microsoft\Shell" "ClearType" is the number 1.
bool IsClearTypeOn();

}  // namespace mx
