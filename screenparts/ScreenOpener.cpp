#include "screenparts/ScreenOpener.h"

#include "platform/qt/Page.h"

namespace mx {

void OpenEntry(const EntryRow& row) {
  if (!row.open) return;
  platform::Page::NameNextPage(row.title);
  row.open();
  // A screen that did not open (its data missing) leaves no name to the next one.
  platform::Page::NameNextPage({});
}

}  // namespace mx
