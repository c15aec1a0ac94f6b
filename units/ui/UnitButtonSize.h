#pragma once

// The size of a unit button and of the image drawn on it, by the screen's horizontal density.
// The button is drawn for 198 x 48 pixels at 96 dpi and grows with the density: 264 x 64 at
// 128 dpi and 396 x 96 at 192 dpi, the sizes its image is drawn in, and 270 x 66 at 131 dpi.

#include "platform/qt/Density.h"

namespace mx::units {

struct UnitButtonSize {
  int width;
  int height;
  bool operator==(const UnitButtonSize&) const = default;
};

inline constexpr UnitButtonSize kUnitButtonDesignSize{198, 48};  // at 96 dpi
// The image's divider before its arrow, at the design size: the unit name ends before it.
inline constexpr int kUnitButtonArrowLeft = 160;

// Both sides follow the horizontal density, so the image keeps its proportions whatever the
// vertical density is.
constexpr UnitButtonSize UnitButtonSizeFor(int horizontalDpi) {
  return {platform::ScaleBy(kUnitButtonDesignSize.width, horizontalDpi),
          platform::ScaleBy(kUnitButtonDesignSize.height, horizontalDpi)};
}

static_assert(UnitButtonSizeFor(96) == UnitButtonSize{198, 48});
static_assert(UnitButtonSizeFor(128) == UnitButtonSize{264, 64});
static_assert(UnitButtonSizeFor(192) == UnitButtonSize{396, 96});

}  // namespace mx::units
