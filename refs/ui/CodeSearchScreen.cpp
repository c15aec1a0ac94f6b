#include "refs/ui/CodeSearchScreen.h"

#include "refs/ui/FindCodeDialog.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/ShellServices.h"
#include "platform/core/ResourceTypes.h"

namespace mx::refs {

CodeSearchScreen::CodeSearchScreen(const ReferenceFrame& frame, int notFoundStringId)
    : ReferenceScreen(frame), notFoundStringId_(notFoundStringId) {}

std::span<const platform::MessageEntry<CodeSearchScreen>> CodeSearchScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CodeSearchScreen> kMessages[] = {
      OnCommand(FindCodeIds::kCommandFind, &CodeSearchScreen::OnFind),
      OnCommand(FindCodeIds::kCommandFindAgain, &CodeSearchScreen::OnFindAgain),
  };
  return kMessages;
}

std::vector<std::int32_t> CodeSearchScreen::ItemCodes() const {
  std::vector<std::int32_t> codes;
  const platform::ListViewControl* list = ListView();
  if (!list) return codes;
  codes.reserve(static_cast<std::size_t>(list->ItemCount()));
  for (int item = 0; item < list->ItemCount(); ++item) codes.push_back(static_cast<std::int32_t>(list->ItemData(item)));
  return codes;
}

std::optional<int> CodeSearchScreen::SelectedItem() const {
  const platform::ListViewControl* list = ListView();
  const int selected = list ? list->SelectedIndex() : -1;
  return selected >= 0 ? std::optional<int>(selected) : std::nullopt;
}

void CodeSearchScreen::OnFind() {
  const std::int32_t code = RunFindCodeDialog(search_.LastCode());
  const CodeSearch::Result result = search_.Find(code, ItemCodes(), SelectedItem());
  if (result.outcome == CodeSearch::Outcome::NotSearched) return;
  if (result.outcome == CodeSearch::Outcome::NotFound) {
    platform::ShowMessage(CodeMessage(res::LoadString(notFoundStringId_), code), platform::MessageBoxIcon::Information);
  } else {
    SelectAndShow(*result.item);
  }
  if (platform::MenuBar* bar = Bar()) bar->EnableCommand(FindCodeIds::kCommandFindAgain, search_.FindAgainEnabled());
}

void CodeSearchScreen::OnFindAgain() {
  if (const std::optional<int> item = search_.FindAgain(ItemCodes(), SelectedItem())) SelectAndShow(*item);
}

}  // namespace mx::refs
