#include "refs/ui/CountryCardPage.h"

#include "refs/ListColumns.h"
#include "refs/PictureRows.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/SalesTaxScreen.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/EuroRates.h"
#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesStore.h"
#include "platform/core/LocaleInfo.h"
#include "shared/settings/SettingsStore.h"

namespace mx::refs {

namespace {

constexpr std::u16string_view kCardHelpAnchor = u"#card";
constexpr std::u16string_view kCanadianDollar = u"CAD";

std::u16string RateLine(std::u16string_view from, std::string_view rate, std::u16string_view to) {
  std::u16string line = u"1 ";
  line.append(from).append(u" = ");
  for (const char c : rate) line += static_cast<char16_t>(c);
  line.append(u" ").append(to);
  return line;
}

std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) narrow += static_cast<char>(c);
  return narrow;
}

}  // namespace

CardMoney CardMoneyOf(const CountryCard& card) {
  CardMoney money;
  if (!card.currency.empty()) {
    currency::RatesStore store;
    store.Refresh();
    if (store.Load() == currency::RatesLoad::Loaded) {
      const currency::SelectionCodes codes = currency::ReadSelection(Settings().MoneySel, currency::kMoneySelDefault);
      std::vector<std::u16string_view> targets{kCanadianDollar};
      if (codes[1] != kCanadianDollar) targets.push_back(codes[1]);
      for (const std::u16string_view target : targets) {
        if (target == card.currency) continue;
        const double rate = store.CrossRate(card.currency, target);
        if (rate > 0) money.rates.push_back(RateLine(card.currency, Narrow(currency::RateText(rate)), target));
      }
      if (!money.rates.empty()) money.ratesDate = platform::UserLongDate(store.Date());
    }
  }
  if (!card.euroReplaced.empty()) {
    if (const int euro = currency::EuroIndex(card.euroReplaced); euro > 0) {
      money.euroFixedRate = RateLine(u"EUR", currency::kEuroRates[euro].unitsPerEuro, card.euroReplaced);
    }
  }
  return money;
}

CountryCardPage::CountryCardPage(const CountryCard& card)
    : ReferenceScreen({.dialogId = kDialog,
                       .layout = ListScreenLayout::Sheet,
                       .shade = RowShade::None,
                       .taps = ListTaps::RowChooses,
                       .helpAnchor = kCardHelpAnchor}),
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
  rows_ = CardRowsOf(card_, CardMoneyOf(card_));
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
