#pragma once

// The reference screens that find an item by its code, the dialing codes and city area codes:
// "Find" asks for a code in the find-code dialog and selects the next item after the selected
// one with that code, or shows the screen's message; "Find Again" steps on to the next item with
// the last code, silently doing nothing when there is none. The list's item data are the codes.

#include "refs/CodeSearch.h"
#include "refs/ui/FindCodeIds.h"
#include "refs/ui/ReferenceScreen.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mx::refs {

class CodeSearchScreen : public ReferenceScreen {
 public:
  // notFoundStringId: the message of a code no item has, with "%d" for the code.
  CodeSearchScreen(const ReferenceFrame& frame, int notFoundStringId);

  const CodeSearch& Search() const { return search_; }

  MX_MESSAGE_MAP(CodeSearchScreen, ReferenceScreen)

  void OnFind();
  void OnFindAgain();

 private:
  std::vector<std::int32_t> ItemCodes() const;
  std::optional<int> SelectedItem() const;

  CodeSearch search_;
  int notFoundStringId_;
};

}  // namespace mx::refs
