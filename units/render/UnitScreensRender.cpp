// The unit screen as it first opens, a conversion, the category chooser over it, the unit list
// of the largest category and the Recent list; the two lists in the program's look on this desktop (themed)
// and in the unthemed one.

#include "RenderRegistry.h"

#include "units/UnitCategory.h"
#include "units/ui/UnitByName.h"
#include "units/ui/CategoryChooser.h"
#include "units/ui/RecentPairsScreen.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitScreen.h"

#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "shared/settings/SettingsStore.h"

#include <vector>

namespace mx::render {
namespace {

constexpr int kLength = 2;
constexpr int kFlowRateVolume = 14;

// Each picture starts from a first run: Temperature, both units the first.
void FirstRun() { Settings() = SettingsStore{}; }

// A registry without the release record (the lists paint their own rows) and a version of the
// picture's choosing.
struct UnthemedLook {
  explicit UnthemedLook(platform::OsVersion version) : os(version) {}
  platform::MemoryRegistry registry;
  platform::FixedOsInfo os;
  platform::ScopedCoreServices services{{.registry = &registry, .os = &os}};
};

template <bool themed>
void ChooseLook(RenderContext& context) {
  if (!themed) context.Make<UnthemedLook>(platform::OsVersion{5, 2, 0});
}

void RenderFirstOpening(RenderContext& context) {
  FirstRun();
  context.Open(context.Make<units::UnitScreen>());
}

// Before version 5 the menu bar has "Edit", "Tools" and the swap image.
void RenderBeforeVersion5(RenderContext& context) {
  context.Make<UnthemedLook>(platform::OsVersion{4, 20, 0});
  FirstRun();
  context.Open(context.Make<units::UnitScreen>());
}

// 12.5 m in feet, typed on the keypad.
void RenderConversion(RenderContext& context) {
  FirstRun();
  Settings().Category = kLength;
  units::StoreUnitPair(kLength, u"m", u"ft");
  auto& screen = context.Make<units::UnitScreen>();
  context.Open(screen);
  for (int key : {3001, 3002, 106, 3005}) screen.SendCommand(key);
  screen.SendCommand(units::UnitScreen::kConvert);
  context.Pump();
}

// The longest unit name ends before its button's arrow; a long result shows its leading digits.
void RenderLongName(RenderContext& context) {
  FirstRun();
  constexpr int kAstronomicalDistance = 12;
  Settings().Category = kAstronomicalDistance;
  Settings().GroupDigits = true;
  units::StoreUnitPair(kAstronomicalDistance, u"Astronomical unit (A.U. 1996)", u"km");
  auto& screen = context.Make<units::UnitScreen>();
  context.Open(screen);
  screen.SetItemText(units::UnitScreen::kFromField, u"123456789012345");
  screen.SendCommand(units::UnitScreen::kConvert);
  context.Pump();
}

template <bool themed>
void RenderChooser(RenderContext& context) {
  ChooseLook<themed>(context);
  FirstRun();
  Settings().Category = kLength;
  context.Open(context.Make<units::UnitScreen>());
  context.Open(context.Make<units::CategoryChooser>(kLength));
}

template <bool themed>
void RenderUnitList(RenderContext& context) {
  ChooseLook<themed>(context);
  FirstRun();
  Settings().Category = kFlowRateVolume;
  auto& screen = context.Make<units::UnitScreen>();
  context.Open(screen);
  context.Open(context.Make<units::UnitListScreen>(*screen.Category(), 20));
}

// The Recent list over the unit screen: one favourite, then three pairs of two categories.
template <bool themed>
void RenderRecent(RenderContext& context) {
  ChooseLook<themed>(context);
  FirstRun();
  Settings().Category = kLength;
  context.Open(context.Make<units::UnitScreen>());
  Settings().FavouritePairs = units::PairListText({{kLength, 3, 4}});
  const std::vector<units::PairChoice> recent{{kLength, 2, 6}, {0, 0, 1}, {kFlowRateVolume, 4, 16}};
  context.Open(context.Make<units::RecentPairsScreen>(recent));
}

constexpr RenderEntry kScreens[] = {
    {"unit-screen", &RenderFirstOpening},
    {"unit-screen-before5", &RenderBeforeVersion5},
    {"unit-conversion", &RenderConversion},
    {"unit-long-name", &RenderLongName},
    {"unit-chooser", &RenderChooser<true>},
    {"unit-chooser-unthemed", &RenderChooser<false>},
    {"unit-list", &RenderUnitList<true>},
    {"unit-list-unthemed", &RenderUnitList<false>},
    {"unit-recent", &RenderRecent<true>},
    {"unit-recent-unthemed", &RenderRecent<false>},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
