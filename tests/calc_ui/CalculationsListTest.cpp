// The Calculations list opens each calculator from its own row, wherever that row sits in the
// alphabetical list.

#include "CalcUiFixture.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/DaysBetweenScreen.h"
#include "calc/ui/ElectricalScreen.h"

#include "app/screens/ListScreens.h"
#include "platform/qt/Text.h"
#include "res/ResourceIds.h"

namespace mx::calc {
namespace {

template <class Screen>
bool Is(platform::Page& page) {
  return dynamic_cast<Screen*>(&page) != nullptr;
}

class CalculationsListTest : public test::CalcUiTest {};

TEST_F(CalculationsListTest, EachRowOpensItsOwnCalculator) {
  struct Case {
    std::u16string_view row;
    bool (*isScreen)(platform::Page&);
  };
  const Case cases[] = {
      {u"Circle related", &Is<CircleScreen>},
      {u"Electrical units", &Is<ElectricalScreen>},
      {u"Area/Volume", &Is<AreaVolumeScreen>},
      {u"Days between dates", &Is<DaysBetweenScreen>},
      {u"Add/Subtract days", &Is<AddDaysScreen>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.row).toStdString());
    CalculationsListScreen list;
    driver().Open(list);
    platform::ListViewControl* rows = list.List(res::kControlList);
    int row = 0;
    while (row < rows->ItemCount() && rows->ItemText(row) != c.row) ++row;
    ASSERT_LT(row, rows->ItemCount());
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      opened = c.isScreen(page);
      driver().PressOk();
    });
    driver().TapRow(res::kControlList, row);
    EXPECT_TRUE(opened);
    EXPECT_EQ(&driver().Top(), &list);
    list.Close();
  }
}

}  // namespace
}  // namespace mx::calc
