// The Calculations list opens each of its fifteen calculators from its own row, wherever that
// row sits in the alphabetical list, and the home screen opens the tip and package calculators
// from theirs.

#include "CalcUiFixture.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AntennaScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/BmiScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"
#include "calc/ui/HumidexScreen.h"
#include "calc/ui/NumberBaseScreen.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"
#include "calc/ui/TipScreen.h"
#include "calc/ui/TransferTimeScreen.h"
#include "calc/ui/WindchillScreen.h"

#include "currency/ui/EuroScreen.h"

#include "app/screens/HomeScreen.h"
#include "app/screens/ListScreens.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"

namespace mx::calc {
namespace {

template <class Screen>
bool Is(platform::Page& page) {
  return dynamic_cast<Screen*>(&page) != nullptr;
}

struct Case {
  std::u16string_view row;
  bool (*isScreen)(platform::Page&);
};

class CalculationsListTest : public test::CalcUiTest {
 protected:
  // Taps the list's row that shows the text; true when it ran the case's screen, which OK ends,
  // and the list is on top again.
  bool TapOpens(platform::Page& list, const Case& c) {
    platform::ListViewControl* rows = list.List(res::kControlList);
    int row = 0;
    while (row < rows->ItemCount() && rows->ItemText(row) != c.row) ++row;
    if (row == rows->ItemCount()) {
      ADD_FAILURE() << "no row " << platform::ToQString(c.row).toStdString();
      return false;
    }
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      opened = c.isScreen(page);
      driver().PressOk();
    });
    driver().TapRow(res::kControlList, row);
    return opened && &driver().Top() == &list;
  }
};

TEST_F(CalculationsListTest, EachRowOpensItsOwnCalculator) {
  const Case cases[] = {
      {u"Circle related", &Is<CircleScreen>},
      {u"Electrical units", &Is<ElectricalScreen>},
      {u"Area/Volume", &Is<AreaVolumeScreen>},
      {u"Days between dates", &Is<DaysBetweenScreen>},
      {u"Add/Subtract days", &Is<AddDaysScreen>},
      {u"Windchill", &Is<WindchillScreen>},
      {u"Humidex", &Is<HumidexScreen>},
      {u"Body mass index", &Is<BmiScreen>},
      {u"Tip calculator", &Is<TipScreen>},
      {u"File transfer time", &Is<TransferTimeScreen>},
      {u"Amateur vertical antenna", &Is<AntennaScreen>},
      {u"Number base conversion", &Is<NumberBaseScreen>},
      {u"Decimal/Sexagesimal", &Is<SexagesimalScreen>},
      {u"Package comparison", &Is<PackageScreen>},
      {u"Euro fixed rate conversion", &Is<currency::EuroScreen>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.row).toStdString());
    CalculationsListScreen list;
    driver().Open(list);
    EXPECT_TRUE(TapOpens(list, c));
    list.Close();
  }
}

TEST_F(CalculationsListTest, TheHomeScreenOpensTheTipAndPackageCalculators) {
  MakeDriver({.screen = QSize(240, 480)});  // every row in view
  for (const Case& c : {Case{u"Tip calculator", &Is<TipScreen>}, Case{u"Package comparison", &Is<PackageScreen>}}) {
    SCOPED_TRACE(platform::ToQString(c.row).toStdString());
    HomeScreen home;
    driver().Open(home);
    EXPECT_TRUE(TapOpens(home, c));
    home.Close();
  }
}

}  // namespace
}  // namespace mx::calc
