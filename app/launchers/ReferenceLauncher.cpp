#include "app/launchers/ReferenceLauncher.h"

#include "res/ResourceIds.h"

namespace mx {
namespace {

// By index: dialing codes, city area codes, emergency numbers, country codes, sales tax and
// VAT, care labels, large numbers, display standards, HDTV and DVD, voltages and sockets, wire
// gauges, clothing sizes, cooking units, anniversary gifts.
constexpr ScreenOpener kReferenceScreens[res::kReferenceCount] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

std::span<const ScreenOpener> ReferenceScreens() { return kReferenceScreens; }

bool LaunchReference(int index) { return OpenScreenAt(kReferenceScreens, index); }

}  // namespace mx
