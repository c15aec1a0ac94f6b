#pragma once

// The currency screens' dialog templates.

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include <array>

namespace mx::res {

inline constexpr std::array<DialogTemplate, 0> kCurrencyDialogs{};
static_assert(detail::SortedById<DialogTemplate>(kCurrencyDialogs));

}  // namespace mx::res
