#include "refs/ui/ReferenceEntries.h"

#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/CountryCardScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/ReferenceTitles.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TableSheetScreens.h"
#include "refs/ui/VoltagesScreen.h"

namespace mx::refs {
namespace {

// The References list's row icon (res/icons/svg/502/).
constexpr int kIconReferenceRow = 502;

// The opener of a screen of header-line sheets, from its row.
template <const TableSheetScreenRow& row>
void OpenTableSheets() {
  TableSheetScreen screen(row);
  screen.RunModal();
}

constexpr EntryRow kReferenceEntries[] = {
    {kWireGaugesTitle, kIconReferenceRow, &OpenTableSheets<kWireGaugesScreen>},
    {kCityAreaCodesTitle, kIconReferenceRow, &OpenScreen<CityAreaCodesScreen>},
    {kCareLabelsTitle, kIconReferenceRow, &OpenScreen<CareLabelsScreen>},
    {kClothingSizesTitle, kIconReferenceRow, &OpenScreen<ClothingSizesScreen>},
    {kCookingUnitsTitle, kIconReferenceRow, &OpenTableSheets<kCookingUnitsScreen>},
    {kCountryCardTitle, kIconReferenceRow, &OpenScreen<CountryCardScreen>},
    {kCountryCodesTitle, kIconReferenceRow, &OpenScreen<CountryCodesScreen>},
    {kDisplayStandardsTitle, kIconReferenceRow, &OpenTableSheets<kDisplayStandardsScreen>},
    {kHdtvDvdTitle, kIconReferenceRow, &OpenTableSheets<kHdtvDvdScreen>},
    {kDialingCodesTitle, kIconReferenceRow, &OpenScreen<DialingCodesScreen>},
    {kLargeNumbersTitle, kIconReferenceRow, &OpenScreen<LargeNumbersScreen>},
    {kSalesTaxTitle, kIconReferenceRow, &OpenScreen<SalesTaxScreen>},
    {kAnniversariesTitle, kIconReferenceRow, &OpenScreen<AnniversariesScreen>},
    {kVoltagesTitle, kIconReferenceRow, &OpenScreen<VoltagesScreen>},
    {kEmergencyNumbersTitle, kIconReferenceRow, &OpenScreen<EmergencyNumbersScreen>},
};

}  // namespace

std::span<const EntryRow> ReferenceEntries() { return kReferenceEntries; }

}  // namespace mx::refs
