// The unit screen as it first opens, a conversion, the category chooser over it, and the unit
// list of the largest category.

#include "RenderRegistry.h"

#include "units/UnitCategory.h"
#include "units/ui/CategoryChooser.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitScreen.h"

#include "app/settings/SettingsStore.h"

namespace mx::render {
namespace {

constexpr int kLength = 2;
constexpr int kFlowRateVolume = 14;

int UnitIndex(const units::UnitCategory& category, std::u16string_view name) {
  for (int i = 0; i < category.UnitCount(); ++i) {
    if (category.UnitName(i) == name) return i;
  }
  return 0;
}

// Each picture starts from a first run: Temperature, both units the first.
void FirstRun() { Settings() = SettingsStore{}; }

void RenderFirstOpening(RenderContext& context) {
  FirstRun();
  context.Open(context.Make<units::UnitScreen>());
}

// 12.5 m in feet, typed on the keypad.
void RenderConversion(RenderContext& context) {
  FirstRun();
  Settings().Category = kLength;
  {
    const auto length = units::CreateUnitCategory(kLength);
    length->SetSelection(UnitIndex(*length, u"m"), UnitIndex(*length, u"ft"));
  }
  auto& screen = context.Make<units::UnitScreen>();
  context.Open(screen);
  for (int key : {3001, 3002, 106, 3005}) screen.SendCommand(key);
  screen.SendCommand(units::UnitScreen::kConvert);
  context.Pump();
}

void RenderChooser(RenderContext& context) {
  FirstRun();
  Settings().Category = kLength;
  context.Open(context.Make<units::UnitScreen>());
  context.Open(context.Make<units::CategoryChooser>(kLength));
}

void RenderUnitList(RenderContext& context) {
  FirstRun();
  Settings().Category = kFlowRateVolume;
  auto& screen = context.Make<units::UnitScreen>();
  context.Open(screen);
  context.Open(context.Make<units::UnitListScreen>(*screen.Category(), 20));
}

constexpr RenderEntry kScreens[] = {
    {"unit-screen", &RenderFirstOpening},
    {"unit-conversion", &RenderConversion},
    {"unit-chooser", &RenderChooser},
    {"unit-list", &RenderUnitList},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
