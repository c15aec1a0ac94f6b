#pragma once

// What the calculator screens bring to the program's resources.

#include "calc/ui/CalcDialogs.h"
#include "calc/ui/CalcMenus.h"
#include "calc/ui/CalcStrings.h"
#include "platform/core/ResourceTypes.h"

namespace mx::res {

inline constexpr ResourceSet kCalcResources{.dialogs = kCalcDialogs,
                                            .strings = kCalcStrings,
                                            .menus = kCalcMenus,
                                            .menuBars = kCalcMenuBars};

}  // namespace mx::res
