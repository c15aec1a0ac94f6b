#pragma once

// The reference screens' strings.

#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kReferenceStrings[] = {
    // Soft-key labels.
    {40071, u"Find"},
    {40075, u"Find Again"},
    {40090, u"About"},
    {59280, u"Done"},
    {59281, u"Cancel"},
};
static_assert(detail::SortedById<StringEntry>(kReferenceStrings));

}  // namespace mx::res
