#pragma once

// What the reference screens bring to the program's resources.

#include "platform/core/ResourceTypes.h"
#include "refs/ui/ReferenceDialogs.h"
#include "refs/ui/ReferenceMenus.h"
#include "refs/ui/ReferenceStrings.h"

namespace mx::res {

inline constexpr ResourceSet kReferenceResources{.dialogs = kReferenceDialogs,
                                                 .strings = kReferenceStrings,
                                                 .menus = kReferenceMenus,
                                                 .menuBars = kReferenceMenuBars};

}  // namespace mx::res
