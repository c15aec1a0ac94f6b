#include "refs/ui/ReferenceEntries.h"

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

// The References list's row icon (res/icons/svg/502/).
constexpr int kIconReferenceRow = 502;

// The opener of a screen of header-line sheets, from its row.
template <const TableSheetScreenRow& row>
void OpenTableSheets() {
  TableSheetScreen screen(row);
  screen.RunModal();
}

constexpr EntryRow kReferenceEntries[] = {
    {u"American wire gauge sizes", kIconReferenceRow, &OpenTableSheets<kWireGaugesScreen>},
    {u"City area codes", kIconReferenceRow, &OpenScreen<CityAreaCodesScreen>},
    {u"Clothing care labels", kIconReferenceRow, &OpenScreen<CareLabelsScreen>},
    {u"Clothing sizes", kIconReferenceRow, &OpenScreen<ClothingSizesScreen>},
    {u"Cooking units", kIconReferenceRow, &OpenTableSheets<kCookingUnitsScreen>},
    {u"Country/Region codes", kIconReferenceRow, &OpenScreen<CountryCodesScreen>},
    {u"Digital display standards", kIconReferenceRow, &OpenTableSheets<kDisplayStandardsScreen>},
    {u"HDTV systems and DVD regions", kIconReferenceRow, &OpenTableSheets<kHdtvDvdScreen>},
    {u"International dialing codes", kIconReferenceRow, &OpenScreen<DialingCodesScreen>},
    {u"Names of large numbers", kIconReferenceRow, &OpenScreen<LargeNumbersScreen>},
    {u"Sales tax/VAT rates", kIconReferenceRow, &OpenScreen<SalesTaxScreen>},
    {u"Wedding anniversary gifts", kIconReferenceRow, &OpenScreen<AnniversariesScreen>},
    {u"World voltages and sockets", kIconReferenceRow, &OpenScreen<VoltagesScreen>},
    {u"Worldwide emergency numbers", kIconReferenceRow, &OpenScreen<EmergencyNumbersScreen>},
};

}  // namespace

std::span<const EntryRow> ReferenceEntries() { return kReferenceEntries; }

}  // namespace mx::refs
