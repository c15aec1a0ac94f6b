#include "app/screens/HomeEntries.h"

#include "app/common/OptionsScreen.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/ListScreens.h"
#include "res/ResourceIds.h"
#include "units/ui/UnitScreen.h"

namespace mx {
namespace {

constexpr HomeEntry kHomeEntries[res::kHomeEntryCount] = {
    {3200, 500, &units::OpenUnitScreen},
    {3201, 501, nullptr},  // currency conversion, dialog 106
    {3202, 502, &OpenReferencesList},
    {3203, 503, &OpenCalculationsList},
    {3204, 504, nullptr},  // tip calculator, dialog 124
    {3205, 505, nullptr},  // package comparison, dialog 108
    {3206, 506, &OpenOptionsScreen},
    {3207, 507, &OpenAboutScreen},
};

}  // namespace

std::span<const HomeEntry> HomeEntries() { return kHomeEntries; }

}  // namespace mx
