#pragma once

namespace mx {

// The side of the home screen's icons in pixels for the horizontal density: 24 at 96 dpi, 32
// at 128 and 131, 48 at 192. Other densities scale the 96-dpi size, so the icons keep their
// proportion to the text.
int HomeIconSize(int dpiX);

}  // namespace mx
