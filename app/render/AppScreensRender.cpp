// The program's start screens: home, the References and Calculations lists, Options and About,
// in the unthemed look and (for the lists) the themed one; the find list, on the data files
// staged beside the program, as typing "inch" on the home screen opens it.

#include "RenderRegistry.h"

#include "screenparts/OptionsScreen.h"
#include "app/frame/ResourceIcons.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/FindEntries.h"
#include "app/screens/FindScreen.h"
#include "app/screens/HomeScreen.h"
#include "app/screens/ListScreens.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "refs/render/StagedData.h"
#include "shared/settings/SettingsStore.h"

namespace mx::render {
namespace {

// A registry and version record of their own, themed or not, for one picture.
struct Look {
  explicit Look(bool themed) {
    if (themed) {
      platform::RegKey key = 0;
      registry.CreateKey(platform::Hive::LocalMachine, platform::kVersionsKey, key);
      const std::u16string release = std::u16string(platform::kFactoryAku) + u'\0';
      registry.SetValue(key, platform::kAkuValue, platform::ValueType::Text, release.data(),
                        release.size() * sizeof(char16_t));
      registry.CloseKey(key);
    }
    Settings() = SettingsStore{};
    InstallResourceIcons();
  }
  platform::MemoryRegistry registry;
  platform::FixedOsInfo os{platform::OsVersion{5, 2, 0}};
  platform::ScopedCoreServices services{{.registry = &registry, .os = &os}};
};

template <class Screen, bool themed>
void Render(RenderContext& context) {
  context.Make<Look>(themed);
  context.Open(context.Make<Screen>());
}

constexpr char16_t kInch[] = u"inch";
constexpr char16_t kJapan[] = u"japan";
constexpr char16_t kAthens[] = u"athens";

// "japan" finds the country's card and its rows in the reference tables; "athens" cities with
// their states.
template <bool themed, const char16_t* typed = kInch>
void RenderFind(RenderContext& context) {
  context.Make<Look>(themed);
  context.Make<StagedData>();
  const FindTable& table = context.Make<FindTable>(ProgramFindTable());
  context.Open(context.Make<FindScreen>(table, FindPreferences{}, typed));
}

constexpr RenderEntry kScreens[] = {
    {"app-home", &Render<HomeScreen, false>},
    {"app-home-themed", &Render<HomeScreen, true>},
    {"app-references", &Render<ReferencesListScreen, false>},
    {"app-references-themed", &Render<ReferencesListScreen, true>},
    {"app-calculations", &Render<CalculationsListScreen, false>},
    {"app-calculations-themed", &Render<CalculationsListScreen, true>},
    {"app-options", &Render<OptionsScreen, false>},
    {"app-about", &Render<AboutScreen, false>},
    {"app-find", &RenderFind<false>},
    {"app-find-themed", &RenderFind<true>},
    {"app-find-japan", &RenderFind<false, kJapan>},
    {"app-find-athens", &RenderFind<false, kAthens>},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
