// The program's resource tables: each subsystem declares its dialogs, strings, menus and menu
// bars beside its screens, each table sorted by id; here they become one table per kind, and an
// id that two subsystems both use fails to compile.

#include "app/screens/AppDialogs.h"
#include "app/screens/AppStrings.h"
#include "calc/ui/CalcDialogs.h"
#include "calc/ui/CalcMenus.h"
#include "calc/ui/CalcStrings.h"
#include "currency/ui/CurrencyDialogs.h"
#include "currency/ui/CurrencyMenus.h"
#include "currency/ui/CurrencyStrings.h"
#include "refs/ui/ReferenceDialogs.h"
#include "refs/ui/ReferenceMenus.h"
#include "refs/ui/ReferenceStrings.h"
#include "res/ResourceTypes.h"
#include "res/SharedResources.h"
#include "res/TableLookup.h"
#include "units/ui/UnitDialogs.h"
#include "units/ui/UnitMenus.h"
#include "units/ui/UnitStrings.h"

namespace mx::res {
namespace {

constexpr std::span<const DialogTemplate> kDialogTables[] = {
    kAppDialogs, kUnitDialogs, kCurrencyDialogs, kCalcDialogs, kReferenceDialogs,
};
constexpr auto kDialogs =
    detail::MergeById<DialogTemplate, detail::RowCount<DialogTemplate>(kDialogTables)>(kDialogTables);
static_assert(detail::SortedById<DialogTemplate>(kDialogs), "two subsystems declare one dialog id");

constexpr std::span<const StringEntry> kStringTables[] = {
    kSharedStrings, kAppStrings, kUnitStrings, kCurrencyStrings, kCalcStrings, kReferenceStrings,
};
constexpr auto kStrings =
    detail::MergeById<StringEntry, detail::RowCount<StringEntry>(kStringTables)>(kStringTables);
static_assert(detail::SortedById<StringEntry>(kStrings), "two subsystems declare one string id");

constexpr std::span<const Menu> kMenuTables[] = {
    kUnitMenus, kCurrencyMenus, kCalcMenus, kReferenceMenus,
};
constexpr auto kMenus = detail::MergeById<Menu, detail::RowCount<Menu>(kMenuTables)>(kMenuTables);
static_assert(detail::SortedById<Menu>(kMenus), "two subsystems declare one menu id");

constexpr std::span<const MenuBar> kMenuBarTables[] = {
    kSharedMenuBars, kUnitMenuBars, kCurrencyMenuBars, kCalcMenuBars, kReferenceMenuBars,
};
constexpr auto kMenuBars =
    detail::MergeById<MenuBar, detail::RowCount<MenuBar>(kMenuBarTables)>(kMenuBarTables);
static_assert(detail::SortedById<MenuBar>(kMenuBars), "two subsystems declare one menu bar id");

}  // namespace

const DialogTemplate* FindDialog(int id) { return detail::FindById<DialogTemplate>(kDialogs, id); }

std::u16string_view LoadString(int id) {
  const StringEntry* entry = detail::FindById<StringEntry>(kStrings, id);
  return entry ? entry->text : std::u16string_view{};
}

const Menu* FindMenu(int id) { return detail::FindById<Menu>(kMenus, id); }

const MenuBar* FindMenuBar(int id) { return detail::FindById<MenuBar>(kMenuBars, id); }

std::span<const DialogTemplate> Dialogs() { return kDialogs; }

std::span<const MenuBar> MenuBars() { return kMenuBars; }

}  // namespace mx::res
