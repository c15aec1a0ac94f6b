#include "RefsUiFixture.h"

#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/ReferenceLauncher.h"
#include "refs/ui/SalesTaxScreen.h"


namespace mx::refs {
namespace {

class ReferenceLauncher : public test::ReferenceScreenTest {};

template <class Screen>
bool Is(platform::Page& page) {
  return dynamic_cast<Screen*>(&page) != nullptr;
}

TEST_F(ReferenceLauncher, EachEntryRunsItsScreenModallyUntilDone) {
  struct Entry {
    int index;
    int dialogId;
    bool (*is)(platform::Page&);
  };
  for (const Entry& entry : {Entry{0, 107, &Is<DialingCodesScreen>}, Entry{1, 125, &Is<CityAreaCodesScreen>},
                             Entry{2, 131, &Is<EmergencyNumbersScreen>}, Entry{3, 107, &Is<CountryCodesScreen>},
                             Entry{4, 105, &Is<SalesTaxScreen>}}) {
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      opened = entry.is(page) && page.DialogId() == entry.dialogId;
      driver().PressOk();
    });
    EXPECT_TRUE(LaunchReference(entry.index)) << entry.index;
    EXPECT_TRUE(opened) << "entry " << entry.index;
  }
  EXPECT_FALSE(LaunchReference(14));
  EXPECT_FALSE(LaunchReference(-1));
}

}  // namespace
}  // namespace mx::refs
