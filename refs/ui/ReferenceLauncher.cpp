#include "refs/ui/ReferenceLauncher.h"

#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TableSheetScreens.h"
#include "refs/ui/VoltagesScreen.h"

namespace mx::refs {
namespace {

// Constructs the screen, runs it over the active window and destroys it when it ends.
template <class Screen>
void Open() {
  Screen screen;
  screen.RunModal();
}

// The same for a screen of header-line sheets, from its row.
template <const TableSheetScreenRow& row>
void OpenTableSheets() {
  TableSheetScreen screen(row);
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
    &Open<CareLabelsScreen>,
    &Open<LargeNumbersScreen>,
    &OpenTableSheets<kDisplayStandardsScreen>,
    &OpenTableSheets<kHdtvDvdScreen>,
    &Open<VoltagesScreen>,
    &OpenTableSheets<kWireGaugesScreen>,
    &Open<ClothingSizesScreen>,
    &OpenTableSheets<kCookingUnitsScreen>,
    &Open<AnniversariesScreen>,
};
static_assert(std::size(kReferenceScreens) == 14);

}  // namespace

std::span<const ScreenOpener> ReferenceScreens() { return kReferenceScreens; }

bool LaunchReference(int index) { return OpenScreenAt(kReferenceScreens, index); }

}  // namespace mx::refs
