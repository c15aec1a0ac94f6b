#pragma once

// The list of the city area codes and emergency numbers screens: the entries stored under the
// group their combo box shows, in the sorted list's order, refilled from the entry store at each
// choice without reading the file again.

#include "refs/EntryStore.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/Controls.h"

#include <functional>
#include <string>
#include <vector>

namespace mx::refs {

// Replaces the list's items with the entries stored under exactly the combo box's selected text,
// each with its name (fields.*name) in column 0 and its other cells set by fillItem; nothing
// when no group is selected. No item is selected afterwards.
template <class Entry>
void ShowGroupEntries(platform::ListViewControl& list, const platform::ComboControl& groups,
                      const EntryStore<Entry>& store, std::u16string_view EntryStore<Entry>::Fields::*name,
                      const std::function<void(int item, const typename EntryStore<Entry>::Fields& fields)>& fillItem) {
  using Fields = typename EntryStore<Entry>::Fields;
  if (groups.SelectedIndex() < 0) return;
  const std::vector<Fields> entries = store.FieldsOf(groups.ItemText(groups.SelectedIndex()));
  std::vector<std::u16string_view> names;
  names.reserve(entries.size());
  for (const Fields& entry : entries) names.push_back(entry.*name);
  ListRedrawOff redrawOff(list);
  list.DeleteAllItems();
  AppendInListOrder(list, names, [&](std::size_t row) {
    const Fields& entry = entries[row];
    fillItem(list.InsertItem(list.ItemCount(), entry.*name), entry);
  });
}

}  // namespace mx::refs
