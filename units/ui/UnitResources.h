#pragma once

// What the unit screens bring to the program's resources.

#include "platform/core/ResourceTypes.h"
#include "units/ui/UnitDialogs.h"
#include "units/ui/UnitMenus.h"
#include "units/ui/UnitStrings.h"

namespace mx::res {

inline constexpr ResourceSet kUnitResources{.dialogs = kUnitDialogs,
                                            .strings = kUnitStrings,
                                            .menus = kUnitMenus,
                                            .menuBars = kUnitMenuBars};

}  // namespace mx::res
