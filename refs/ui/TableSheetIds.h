#pragma once

// The sheet names of the reference screens on dialog 105 whose sheets are header-line table
// files: the display standards, the cooking units, the HDTV systems and DVD regions and the wire
// gauges.

#include "refs/ui/SheetListIds.h"

namespace mx::refs {

struct DisplayStandardIds : SheetListIds {
  static constexpr int kStringComputerDisplays = 340;
};

struct CookingUnitIds : SheetListIds {
  static constexpr int kStringMetric = 350;
  static constexpr int kStringUsFluid = 351;
  static constexpr int kStringUsDry = 352;
  static constexpr int kStringOven = 353;
};

struct HdtvDvdIds : SheetListIds {
  static constexpr int kStringHdtv = 360;
  static constexpr int kStringDvd = 361;
};

struct WireGaugeIds : SheetListIds {
  static constexpr int kStringWireGauges = 365;
};

}  // namespace mx::refs
