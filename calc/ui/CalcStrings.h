#pragma once

// The calculator screens' strings.

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kCalcStrings[] = {
    // Soft-key labels.
    {40009, u"Clear All"},
    {40091, u"Calculate"},
};
static_assert(detail::SortedById<StringEntry>(kCalcStrings));

}  // namespace mx::res
