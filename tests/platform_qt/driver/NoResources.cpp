// Stands in for the program's resource tables in a build that has none yet.
#include "res/ResourceTypes.h"

namespace mx::res {

const DialogTemplate* FindDialog(int) { return nullptr; }
std::u16string_view LoadString(int) { return {}; }
const Menu* FindMenu(int) { return nullptr; }
const MenuBar* FindMenuBar(int) { return nullptr; }
const AcceleratorTable* FindAccelerators(int) { return nullptr; }

}  // namespace mx::res
