#include "app/screens/HomeScreen.h"

#include "app/logic/HomeIconSize.h"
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
  if (entries[position].open) entries[position].open();
}

}  // namespace mx
