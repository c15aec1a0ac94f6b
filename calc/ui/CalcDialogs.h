#pragma once

// The calculator screens' dialog templates.

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include <array>

namespace mx::res {

inline constexpr std::array<DialogTemplate, 0> kCalcDialogs{};
static_assert(detail::SortedById<DialogTemplate>(kCalcDialogs));

}  // namespace mx::res
