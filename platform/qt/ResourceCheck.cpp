/*
 * Compares the ids in a page's message map with its template and current menu bar, and collects a
 * line of text for each one that has no counterpart.
 */
#include "platform/qt/ResourceCheck.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/Page.h"

#include <algorithm>

namespace mx::platform {
namespace {

bool IsShellCommand(int command) {
  return command == IDOK || command == IDCANCEL || command == IDM_SHAREDDONE || command == IDM_SHAREDCANCEL;
}

// A null dialog holds no control, so a page without a template gets its own line and then one for
// every control notification it names.
bool HasControl(const res::DialogTemplate* dialog, int id) {
  return dialog && std::any_of(dialog->controls.begin(), dialog->controls.end(),
                               [id](const res::ControlTemplate& row) { return row.id == id; });
}

}  // namespace

std::vector<std::string> MissingResources(const Page& page) {
  std::vector<std::string> lacks;
  const res::DialogTemplate* dialog = page.Template();
  const std::string where = "dialog " + std::to_string(page.DialogId());
  if (!dialog) lacks.push_back(where + " has no template");
  std::vector<NamedId> ids;
  page.NamedIds(ids);
  const MenuBar* bar = page.Bar();
  for (const NamedId& id : ids) {
    switch (id.kind) {
      case MatchKind::Command:
        // The bar is null until the page has made one, so menu commands count as lacking if the
        // check runs before that.
        if (IsShellCommand(id.first) || HasControl(dialog, id.first) || (bar && bar->HasCommand(id.first))) break;
        lacks.push_back("command " + std::to_string(id.first) + " is neither a control of " + where +
                        " nor on its menu bar");
        break;
      case MatchKind::CommandCode:
      case MatchKind::Notify:
        if (HasControl(dialog, id.first)) break;
        lacks.push_back("a notification of control " + std::to_string(id.first) + ", which " + where + " lacks");
        break;
      case MatchKind::CommandRange:
      case MatchKind::Message:
      case MatchKind::Chain:
        break;
    }
  }
  return lacks;
}

}  // namespace mx::platform
