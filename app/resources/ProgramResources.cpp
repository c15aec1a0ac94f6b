// Each subsystem declares its tables beside its screens, each sorted by id; here they become one
// table per kind, and an id that two of them both use fails to compile.

#include "app/resources/ProgramResources.h"

#include "app/resources/FrameAccelerators.h"
#include "app/screens/AppDialogs.h"
#include "app/screens/AppStrings.h"
#include "calc/ui/CalcResources.h"
#include "currency/ui/CurrencyResources.h"
#include "platform/core/TableLookup.h"
#include "refs/ui/ReferenceResources.h"
#include "screenparts/ScreenPartResources.h"
#include "units/ui/UnitResources.h"

#include <array>

namespace mx {
namespace {

using namespace res;

constexpr ResourceSet kAppResources{.dialogs = kAppDialogs, .strings = kAppStrings, .accelerators = kAppAccelerators};

constexpr ResourceSet kParts[] = {
    kScreenPartResources, kAppResources, kUnitResources, kCurrencyResources, kCalcResources, kReferenceResources,
};

// One kind's table of every part.
template <typename Row>
constexpr std::array<std::span<const Row>, std::size(kParts)> TablesOf(std::span<const Row> ResourceSet::*kind) {
  std::array<std::span<const Row>, std::size(kParts)> tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = kParts[i].*kind;
  return tables;
}

template <typename Row, std::span<const Row> ResourceSet::*kind>
constexpr auto Joined() {
  constexpr auto tables = TablesOf<Row>(kind);
  return detail::MergeById<Row, detail::RowCount<Row>(tables)>(tables);
}

constexpr auto kDialogs = Joined<DialogTemplate, &ResourceSet::dialogs>();
static_assert(detail::SortedById<DialogTemplate>(kDialogs), "two parts declare one dialog id");
constexpr auto kStrings = Joined<StringEntry, &ResourceSet::strings>();
static_assert(detail::SortedById<StringEntry>(kStrings), "two parts declare one string id");
constexpr auto kMenus = Joined<Menu, &ResourceSet::menus>();
static_assert(detail::SortedById<Menu>(kMenus), "two parts declare one menu id");
constexpr auto kMenuBars = Joined<MenuBar, &ResourceSet::menuBars>();
static_assert(detail::SortedById<MenuBar>(kMenuBars), "two parts declare one menu bar id");
constexpr auto kAccelerators = Joined<AcceleratorTable, &ResourceSet::accelerators>();
static_assert(detail::SortedById<AcceleratorTable>(kAccelerators), "two parts declare one accelerator table id");

constexpr ResourceSet kProgram{
    .dialogs = kDialogs, .strings = kStrings, .menus = kMenus, .menuBars = kMenuBars, .accelerators = kAccelerators};

}  // namespace

const res::ResourceSet& ProgramResources() { return kProgram; }

void InstallProgramResources() { res::Resources() = kProgram; }

}  // namespace mx
