#include "refs/ui/CountryCardPage.h"

#include "refs/ListColumns.h"
#include "refs/PictureRows.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/SalesTaxScreen.h"

#include "currency/logic/CountryCurrency.h"
#include "shared/settings/SettingsStore.h"

namespace mx::refs {

CountryCardPage::CountryCardPage(const CountryCard& card)
    : ReferenceScreen({.dialogId = kDialog,
                       .layout = ListScreenLayout::Sheet,
                       .shade = RowShade::None,
                       .taps = ListTaps::RowChooses,
                       .helpAnchor = kCountryCardHelpAnchor}),
      card_(card),
      pictures_(kSocketLibrary) {}

std::span<const platform::MessageEntry<CountryCardPage>> CountryCardPage::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CountryCardPage> kMessages[] = {
      OnMessage(WM_INITDIALOG, &CountryCardPage::OnInitDialog),
  };
  return kMessages;
}

void CountryCardPage::OnInitDialog(platform::Message& m) {
  SetWindowText(card_.name);
  ReferenceScreen::OnInitDialog(m);
}

int CountryCardPage::FillRows(GradientList&, platform::ListViewControl& list) {
  rows_ = CardRowsOf(card_, currency::CardMoneyOf(card_.currency, card_.euroReplaced, Settings().MoneySel));
  entries_.clear();
  for (const CardRow& row : rows_) {
    const std::optional<int> socket = row.socket ? SocketRowOf(row.socket) : std::nullopt;
    entries_.push_back(socket ? kSocketTypes[static_cast<std::size_t>(*socket)].picture : PictureEntry{0, 0, row.text});
  }
  pictures_.SetUp(list, ShareWidth(), [this](platform::LParam itemData) -> const PictureEntry* {
    return itemData >= 0 && static_cast<std::size_t>(itemData) < entries_.size() ? &entries_[static_cast<std::size_t>(itemData)]
                                                                                : nullptr;
  });
  ListRedrawOff redrawOff(list);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const int item = list.InsertItem(static_cast<int>(row), rows_[row].text);
    list.SetItemData(item, static_cast<platform::LParam>(row));
  }
  return rows_.empty() ? -1 : 0;
}

// A tap or Enter on the sales tax row of Canada or the USA opens that sheet; on any other row
// it only selects.
void CountryCardPage::Choose() {
  const int row = SelectedRow();
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  const TaxSheet sheet = rows_[static_cast<std::size_t>(row)].opens;
  if (sheet == TaxSheet::None) return;
  SalesTaxScreen screen(sheet == TaxSheet::Canada ? SalesTaxScreen::kCanada : SalesTaxScreen::kUsa);
  screen.RunModal();
}

}  // namespace mx::refs
