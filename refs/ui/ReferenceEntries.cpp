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

#include <array>
#include <iterator>

namespace mx::refs {
namespace {

// The References list's row icon (res/icons/svg/502/).
constexpr int kIconReferenceRow = 502;

// A screen of header-line sheets, made from its row.
template <const TableSheetScreenRow& row>
class TableSheets : public TableSheetScreen {
 public:
  TableSheets() : TableSheetScreen(row) {}
};

template <class Screen>
void OpenAt(const RowPlace& place) {
  Screen screen;
  screen.ShowAtStart(place);
  screen.RunModal();
}

// A row of the list, and how its screen opens at a row the find list chose.
struct ReferenceRow {
  EntryRow entry;
  void (*openAt)(const RowPlace&);
};

template <class Screen>
constexpr ReferenceRow RowOf(std::u16string_view title) {
  return {{title, kIconReferenceRow, &OpenScreen<Screen>}, &OpenAt<Screen>};
}

constexpr ReferenceRow kReferenceRows[] = {
    RowOf<TableSheets<kWireGaugesScreen>>(kWireGaugesTitle),
    RowOf<CityAreaCodesScreen>(kCityAreaCodesTitle),
    RowOf<CareLabelsScreen>(kCareLabelsTitle),
    RowOf<ClothingSizesScreen>(kClothingSizesTitle),
    RowOf<TableSheets<kCookingUnitsScreen>>(kCookingUnitsTitle),
    RowOf<CountryCardScreen>(kCountryCardTitle),
    RowOf<CountryCodesScreen>(kCountryCodesTitle),
    RowOf<TableSheets<kDisplayStandardsScreen>>(kDisplayStandardsTitle),
    RowOf<TableSheets<kHdtvDvdScreen>>(kHdtvDvdTitle),
    RowOf<DialingCodesScreen>(kDialingCodesTitle),
    RowOf<LargeNumbersScreen>(kLargeNumbersTitle),
    RowOf<SalesTaxScreen>(kSalesTaxTitle),
    RowOf<AnniversariesScreen>(kAnniversariesTitle),
    RowOf<VoltagesScreen>(kVoltagesTitle),
    RowOf<EmergencyNumbersScreen>(kEmergencyNumbersTitle),
};

constexpr auto kReferenceEntries = [] {
  std::array<EntryRow, std::size(kReferenceRows)> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = kReferenceRows[i].entry;
  return entries;
}();

}  // namespace

std::span<const EntryRow> ReferenceEntries() { return kReferenceEntries; }

bool OpenReferenceAt(std::u16string_view title, const RowPlace& place) {
  for (const ReferenceRow& row : kReferenceRows) {
    if (row.entry.title != title) continue;
    row.openAt(place);
    return true;
  }
  return false;
}

}  // namespace mx::refs
