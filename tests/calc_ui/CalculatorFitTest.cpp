// Every calculator at 96 dpi in portrait, the narrowest screen: each row of each drop-down list
// shows in the closed box whole or in the short form chosen for it, and its open list shows
// every row whole.

#include "CalcUiFixture.h"

#include "calc/ui/AddDaysScreen.h"
#include "calc/ui/AntennaScreen.h"
#include "calc/ui/AreaVolumeScreen.h"
#include "calc/ui/BmiScreen.h"
#include "calc/ui/CircleScreen.h"
#include "calc/ui/ElectricalScreen.h"
#include "calc/ui/HumidexScreen.h"
#include "calc/ui/NumberBaseScreen.h"
#include "calc/ui/PackageScreen.h"
#include "calc/ui/SexagesimalScreen.h"
#include "calc/ui/TipScreen.h"
#include "calc/ui/TransferTimeScreen.h"
#include "calc/ui/WindchillScreen.h"

#include "platform/qt/Text.h"

#include <QAbstractItemView>

#include <functional>
#include <memory>

namespace mx::calc {
namespace {

class CalculatorFitTest : public test::CalcUiTest {
 protected:
  template <class Screen>
  void CheckCombos(const char* name) {
    SCOPED_TRACE(name);
    Screen screen;
    driver().Open(screen);
    for (QWidget* item : screen.Items()) {
      auto* combo = dynamic_cast<platform::ComboControl*>(item);
      if (!combo || combo->Field()) continue;
      for (int row = 0; row < combo->Count(); ++row) {
        const std::u16string shown = combo->ShownText(row);
        EXPECT_TRUE(combo->ShowsWhole(shown)) << combo->ControlId() << " row " << row << ": "
                                              << platform::ToQString(shown).toStdString();
      }
      combo->showPopup();
      QAbstractItemView* list = combo->view();
      EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << combo->ControlId() << " open";
      combo->hidePopup();
    }
    screen.Close();
  }
};

TEST_F(CalculatorFitTest, EveryRowOfEveryDropDownListShowsWhole) {
  CheckCombos<CircleScreen>("circle");
  CheckCombos<ElectricalScreen>("electrical");
  CheckCombos<AreaVolumeScreen>("area/volume");
  CheckCombos<AddDaysScreen>("add/subtract days");
  CheckCombos<WindchillScreen>("windchill");
  CheckCombos<HumidexScreen>("humidex");
  CheckCombos<BmiScreen>("body mass index");
  CheckCombos<TipScreen>("tip");
  CheckCombos<TransferTimeScreen>("transfer time");
  CheckCombos<AntennaScreen>("antenna");
  CheckCombos<NumberBaseScreen>("number base");
  CheckCombos<SexagesimalScreen>("sexagesimal");
  CheckCombos<PackageScreen>("package");
}

}  // namespace
}  // namespace mx::calc
