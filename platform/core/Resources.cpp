#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

ResourceSet& Resources() {
  static ResourceSet installed;
  return installed;
}

const DialogTemplate* FindDialog(int id) { return detail::FindById<DialogTemplate>(Resources().dialogs, id); }

std::u16string_view LoadString(int id) {
  const StringEntry* entry = detail::FindById<StringEntry>(Resources().strings, id);
  return entry ? entry->text : std::u16string_view{};
}

const Menu* FindMenu(int id) { return detail::FindById<Menu>(Resources().menus, id); }

const MenuBar* FindMenuBar(int id) { return detail::FindById<MenuBar>(Resources().menuBars, id); }

const AcceleratorTable* FindAccelerators(int id) {
  return detail::FindById<AcceleratorTable>(Resources().accelerators, id);
}

}  // namespace mx::res
