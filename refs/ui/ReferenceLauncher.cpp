#include "refs/ui/ReferenceLauncher.h"

namespace mx::refs {
namespace {

// By index: dialing codes, city area codes, emergency numbers, country codes, sales tax and
// VAT, care labels, large numbers, display standards, HDTV and DVD, voltages and sockets, wire
// gauges, clothing sizes, cooking units, anniversary gifts.
constexpr ScreenOpener kReferenceScreens[] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
static_assert(std::size(kReferenceScreens) == 14);

}  // namespace

std::span<const ScreenOpener> ReferenceScreens() { return kReferenceScreens; }

bool LaunchReference(int index) { return OpenScreenAt(kReferenceScreens, index); }

}  // namespace mx::refs
