#include "RefsUiFixture.h"

#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/SalesTaxScreen.h"
#include "platform/qt/Text.h"

namespace mx::refs {
namespace {

class ReferenceEntryRows : public test::ReferenceScreenTest {};

template <class Screen>
bool Is(platform::Page& page) {
  return dynamic_cast<Screen*>(&page) != nullptr;
}

TEST_F(ReferenceEntryRows, EachRowRunsItsScreenModallyUntilDone) {
  struct Entry {
    std::u16string_view title;
    int dialogId;
    bool (*is)(platform::Page&);
  };
  for (const Entry& entry : {Entry{u"International dialing codes", 107, &Is<DialingCodesScreen>},
                             Entry{u"City area codes", 125, &Is<CityAreaCodesScreen>},
                             Entry{u"Worldwide emergency numbers", 131, &Is<EmergencyNumbersScreen>},
                             Entry{u"Country/Region codes", 107, &Is<CountryCodesScreen>},
                             Entry{u"Sales tax/VAT rates", 105, &Is<SalesTaxScreen>}}) {
    SCOPED_TRACE(platform::ToQString(entry.title).toStdString());
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      opened = entry.is(page) && page.DialogId() == entry.dialogId;
      driver().PressOk();
    });
    EXPECT_TRUE(OpenReference(entry.title));
    EXPECT_TRUE(opened);
  }
  EXPECT_FALSE(OpenReference(u"International dialing code")) << "a title no row has";
}

}  // namespace
}  // namespace mx::refs
