#include "app/screens/HomeScreen.h"

#include "app/logic/HomeIconSize.h"
#include "app/screens/FindEntries.h"
#include "app/screens/FindScreen.h"
#include "app/screens/HomeEntries.h"
#include "platform/qt/Density.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"

namespace mx {

// Escape does nothing here: going back from the home screen would end the program, which only
// Ctrl+Q, OK and the window's close do.
HomeScreen::HomeScreen() : ListScreen({.dialogId = res::kDialogList}) {
  SetBackCommand(0);
  SetHelpAnchor(u"#home");
}

std::span<const platform::MessageEntry<HomeScreen>> HomeScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<HomeScreen> kMessages[] = {
      OnNotify(res::kControlList, LVN_KEYDOWN, &HomeScreen::OnTyped),
      OnMessage(WM_FINDTYPED, &HomeScreen::OnFind),
  };
  return kMessages;
}

// A space alone does not start finding (it is no name's start); the find list opens once the
// key is handled, with every key typed until then.
void HomeScreen::OnTyped(platform::Message& m) {
  platform::ListKeyDown* key = m.Data<platform::ListKeyDown>();
  if (!key || (typed_.empty() && key->text.find_first_not_of(u' ') == std::u16string_view::npos)) return;
  key->taken = true;
  if (typed_.empty()) PostMessage(WM_FINDTYPED);
  typed_ += key->text;
}

void HomeScreen::OnFind(platform::Message&) {
  const FindTable table = ProgramFindTable();
  FindScreen find(table, CurrentFindPreferences(), typed_);
  typed_.clear();
  find.RunModal();
  if (const FindEntry* chosen = find.Chosen()) {
    RememberChosen(*chosen);
    OpenFound(*chosen);
  }
}

int HomeScreen::FillRows(GradientList& rows, platform::ListViewControl& list) {
  list.SetSorted(false);  // the entries keep the table's order
  iconSize_ = HomeIconSize(platform::ScreenDensity().x);
  const QSize size(iconSize_, iconSize_);
  platform::ImageList icons{size, {}};
  const std::span<const EntryRow> entries = HomeEntries();
  for (const EntryRow& entry : entries) icons.images.push_back(platform::LoadIcon(entry.iconId).pixmap(size));
  rows.SetRowImages(icons);
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const int at = static_cast<int>(position);
    list.InsertItem(at, entries[position].title, at);
  }
  return 0;
}

void HomeScreen::Choose() {
  const int position = SelectedRow();
  const std::span<const EntryRow> entries = HomeEntries();
  if (position < 0 || position >= static_cast<int>(entries.size())) return;
  OpenEntry(entries[static_cast<std::size_t>(position)]);
}

}  // namespace mx
