#include "refs/ui/ReferenceLauncher.h"

#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/SalesTaxScreen.h"

namespace mx::refs {
namespace {

// Constructs the screen, runs it over the active window and destroys it when it ends.
template <class Screen>
void Open() {
  Screen screen;
  screen.RunModal();
}

// By index: dialing codes, city area codes, emergency numbers, country codes, sales tax and
// VAT, care labels, large numbers, display standards, HDTV and DVD, voltages and sockets, wire
// gauges, clothing sizes, cooking units, anniversary gifts.
constexpr ScreenOpener kReferenceScreens[] = {
    &Open<DialingCodesScreen>,
    &Open<CityAreaCodesScreen>,
    &Open<EmergencyNumbersScreen>,
    &Open<CountryCodesScreen>,
    &Open<SalesTaxScreen>,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
static_assert(std::size(kReferenceScreens) == 14);

}  // namespace

std::span<const ScreenOpener> ReferenceScreens() { return kReferenceScreens; }

bool LaunchReference(int index) { return OpenScreenAt(kReferenceScreens, index); }

}  // namespace mx::refs
