#include "currency/ui/CurrencyPicker.h"

#include "currency/logic/CodeList.h"
#include "currency/ui/CurrencyScreenIds.h"
#include "refs/DataFolder.h"
#include "screenparts/SharedIds.h"
#include "shared/settings/SettingsStore.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

#include "platform/qt/Density.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"

namespace mx::currency {
namespace {

const refs::CurrencyListFile& ListFile(PickerList list) {
  return list == PickerList::Euro ? refs::kEuroCurrenciesFile : refs::kAllCurrenciesFile;
}

}  // namespace

CurrencyPicker::CurrencyPicker(PickerList list, std::u16string_view code)
    : ListScreen({.dialogId = kDialog, .taps = ListTaps::AnyChooses}),
      file_(ListFile(list)),
      code_(code.substr(0, refs::kCurrencyCodeLength)) {
  SetSpokenTitle(u"Currencies");
}

CurrencyPicker::CurrencyPicker(std::u16string_view code)
    : ListScreen({.dialogId = kDialog, .menuBarId = CurrencyScreenIds::kSourcePickerMenuBar, .taps = ListTaps::AnyChooses}),
      file_(refs::kAllCurrenciesFile),
      code_(code.substr(0, refs::kCurrencyCodeLength)),
      sources_(true) {
  SetSpokenTitle(u"Currencies");
}

std::span<const platform::MessageEntry<CurrencyPicker>> CurrencyPicker::Messages() {
  static constexpr platform::MessageEntry<CurrencyPicker> kMessages[] = {
      platform::OnCommand(platform::IDOK, &CurrencyPicker::OnDone),
      platform::OnCommand(platform::IDM_SHAREDDONE, &CurrencyPicker::OnDone),
  };
  return kMessages;
}

std::span<const platform::MessageEntry<SourcePicker>> SourcePicker::Messages() {
  static constexpr platform::MessageEntry<SourcePicker> kMessages[] = {
      platform::OnMessage(platform::WM_INITMENUPOPUP, &SourcePicker::OnMenuPopup),
      platform::OnCommand(CurrencyScreenIds::kCommandRemoveFavourite, &SourcePicker::OnRemoveFavourite),
  };
  return kMessages;
}

// Two columns: the code, scaled(40) wide, and the name in the rest of the screen.
int CurrencyPicker::FillRows(GradientList& rows, platform::ListViewControl& list) {
  const int codeWidth = platform::ScaledX(40);
  list.SetColumnWidth(0, codeWidth);
  list.InsertColumn(1, u"", ClientSize().width() - platform::VerticalScrollBarWidth() - codeWidth);
  rows.SetPaintedColumns(2);
  rows.SetRowSpacingWithoutIcon();

  ShowRows(list);
  if (code_.empty()) return -1;
  return list.FindItem(-1, {.match = platform::ListFind::Match::Exact, .text = code_});
}

// The sources' choices: the favourites, then the recent sources that are no favourites, each
// that the list holds.
void CurrencyPicker::ShowRows(platform::ListViewControl& list) {
  platform::ScopedWaitCursor wait;
  list.DeleteAllItems();
  favourites_ = 0;
  list.SetItemCountHint(static_cast<int>(file_.itemCountHint));
  // A file that cannot be read leaves the list empty; Done then only beeps.
  const std::optional<refs::CurrencyList> currencies = refs::ReadCurrencyList(refs::DataFilePath(file_.fileName));
  if (!currencies) return;
  auto add = [&](std::u16string_view code, std::u16string_view name) {
    list.SetItemText(list.InsertItem(list.ItemCount(), code), 1, name);
  };
  auto nameOf = [&](std::u16string_view code) -> const refs::CurrencyRow* {
    const auto row = std::find_if(currencies->rows.begin(), currencies->rows.end(),
                                  [&](const refs::CurrencyRow& r) { return r.code == code; });
    return row != currencies->rows.end() ? &*row : nullptr;
  };
  if (sources_) {
    const std::vector<std::u16string> favourites = FavouriteSources();
    for (const std::u16string& code : favourites) {
      if (const refs::CurrencyRow* row = nameOf(code)) {
        add(row->code, u"\u2605 " + std::u16string(row->name));
        ++favourites_;
      }
    }
    for (const std::u16string& code : RecentSources()) {
      const refs::CurrencyRow* row = nameOf(code);
      if (row && std::find(favourites.begin(), favourites.end(), code) == favourites.end()) add(row->code, row->name);
    }
  }
  for (const refs::CurrencyRow& row : currencies->rows) add(row.code, row.name);
}

std::u16string CurrencyPicker::SelectedFavourite() const {
  const platform::ListViewControl* list = Rows() ? Rows()->List() : nullptr;
  const int row = SelectedRow();
  if (!list || row < 0 || static_cast<std::size_t>(row) >= favourites_) return {};
  return list->ItemText(row, 0);
}

void SourcePicker::OnMenuPopup(platform::Message& m) {
  if (const platform::MenuPopup* popup = m.Data<platform::MenuPopup>(); popup && popup->bar)
    popup->bar->EnableCommand(CurrencyScreenIds::kCommandRemoveFavourite, !SelectedFavourite().empty());
}

// The selection stays on the currency, at its first row left.
void SourcePicker::OnRemoveFavourite() {
  const std::u16string code = SelectedFavourite();
  platform::ListViewControl* list = Rows() ? Rows()->List() : nullptr;
  if (code.empty() || !list) return;
  RemoveFavouriteSource(code);
  SaveSettings();
  ShowRows(*list);
  Rows()->SelectRow(list->FindItem(-1, {.match = platform::ListFind::Match::Exact, .text = code}));
}

void SourcePicker::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier && !SelectedFavourite().empty()) {
    OnRemoveFavourite();
    return;
  }
  CurrencyPicker::keyPressEvent(e);
}

void CurrencyPicker::LayOut() { Rows()->Place(QRect(QPoint(0, 0), ClientSize())); }

void CurrencyPicker::OnDone() {
  const platform::ListViewControl* list = Rows() ? Rows()->List() : nullptr;
  const int row = SelectedRow();
  if (!list || row < 0) {
    platform::WarningBeep();
    return;
  }
  code_ = list->ItemText(row, 0);
  EndDialog(platform::IDOK);
}

std::u16string PickCurrency(PickerList list, std::u16string_view code) {
  CurrencyPicker picker(list, code);
  picker.RunModal();
  return picker.Code();
}

std::u16string PickSource(std::u16string_view code) {
  SourcePicker picker(code);
  picker.RunModal();
  return picker.Code();
}

}  // namespace mx::currency
