#include "refs/ui/CountryCardScreen.h"

#include "refs/ListColumns.h"
#include "refs/ui/CountryCardPage.h"
#include "refs/ui/ListLoaders.h"

#include "platform/qt/ShellServices.h"

namespace mx::refs {

CountryCardScreen::CountryCardScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .layout = ListScreenLayout::LetterBarList,
                       .shade = RowShade::PaleBlue,
                       .letterBar = true,
                       .taps = ListTaps::RowChooses,
                       .helpAnchor = kCountryCardHelpAnchor}) {}

int CountryCardScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kCountryCards, ShareWidth());
  platform::ScopedWaitCursor wait;
  join_ = CountryJoin::Read();
  std::vector<std::u16string_view> names;
  for (const CountryCard& card : join_.Countries()) names.push_back(card.name);
  ListRedrawOff redrawOff(list);
  AppendInListOrder(list, names, [&](std::size_t row) {
    const int item = list.InsertItem(list.ItemCount(), names[row]);
    list.SetItemData(item, static_cast<platform::LParam>(row));
  });
  return list.ItemCount() > 0 ? 0 : -1;
}

void CountryCardScreen::Choose() {
  const int row = SelectedRow();
  platform::ListViewControl* list = ListView();
  if (row < 0 || !list) return;
  const auto index = static_cast<std::size_t>(list->ItemData(row));
  if (index >= join_.Countries().size()) return;
  CountryCardPage page(join_.Countries()[index]);
  page.RunModal();
}

bool OpenCountryCard(std::u16string_view name) {
  const CountryJoin join = CountryJoin::Read();
  const CountryCard* card = join.Find(name);
  if (!card) return false;
  CountryCardPage page(*card);
  page.RunModal();
  return true;
}

}  // namespace mx::refs
