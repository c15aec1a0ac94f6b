#pragma once

// What the currency screens bring to the program's resources.

#include "currency/ui/CurrencyDialogs.h"
#include "currency/ui/CurrencyMenus.h"
#include "currency/ui/CurrencyStrings.h"
#include "platform/core/ResourceTypes.h"

namespace mx::res {

inline constexpr ResourceSet kCurrencyResources{.dialogs = kCurrencyDialogs,
                                                .strings = kCurrencyStrings,
                                                .menus = kCurrencyMenus,
                                                .menuBars = kCurrencyMenuBars};

}  // namespace mx::res
