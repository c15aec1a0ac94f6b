#pragma once

// The reference screens' dialog templates.

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include <array>

namespace mx::res {

inline constexpr std::array<DialogTemplate, 0> kReferenceDialogs{};
static_assert(detail::SortedById<DialogTemplate>(kReferenceDialogs));

}  // namespace mx::res
