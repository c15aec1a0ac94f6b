#pragma once

// The unit screen's strings: its painted labels and its menu bars' labels and tooltip.

#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"
#include "units/ui/UnitScreenIds.h"

namespace mx::res {

inline constexpr StringEntry kUnitStrings[] = {
    {units::UnitScreenIds::kStringFrom, u"From:"},
    {units::UnitScreenIds::kStringTo, u"To:"},
    {units::UnitScreenIds::kStringFromUnit, u"From unit:"},
    {units::UnitScreenIds::kStringToUnit, u"To unit:"},
    {40041, u"Unit"},
    {units::UnitScreenIds::kStringSwapTooltip, u"Swap units"},
    {units::UnitScreenIds::kStringRecentTitle, u"Recent"},
    {59282, u"Menu"},
    {59283, u"Unit"},
};
static_assert(detail::SortedById<StringEntry>(kUnitStrings));

}  // namespace mx::res
