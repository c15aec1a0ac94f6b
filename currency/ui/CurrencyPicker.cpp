#include "currency/ui/CurrencyPicker.h"

#include "refs/DataFolder.h"

#include <algorithm>
#include <utility>

#include "platform/qt/Density.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"

namespace mx::currency {
namespace {

const refs::CurrencyListFile& ListFile(PickerList list) {
  return list == PickerList::Euro ? refs::kEuroCurrenciesFile : refs::kAllCurrenciesFile;
}

}  // namespace

CurrencyPicker::CurrencyPicker(PickerList list, std::u16string_view code, std::vector<std::u16string> first,
                               std::size_t favourites)
    : ListScreen({.dialogId = kDialog, .taps = ListTaps::AnyChooses}),
      file_(ListFile(list)),
      code_(code.substr(0, refs::kCurrencyCodeLength)),
      first_(std::move(first)),
      favourites_(favourites) {
  SetSpokenTitle(u"Currencies");
}

std::span<const platform::MessageEntry<CurrencyPicker>> CurrencyPicker::Messages() {
  static constexpr platform::MessageEntry<CurrencyPicker> kMessages[] = {
      platform::OnCommand(platform::IDOK, &CurrencyPicker::OnDone),
      platform::OnCommand(platform::IDM_SHAREDDONE, &CurrencyPicker::OnDone),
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

  {
    platform::ScopedWaitCursor wait;
    list.SetItemCountHint(static_cast<int>(file_.itemCountHint));
    // A file that cannot be read leaves the list empty; Done then only beeps.
    if (const std::optional<refs::CurrencyList> currencies = refs::ReadCurrencyList(refs::DataFilePath(file_.fileName))) {
      auto add = [&](std::u16string_view code, std::u16string_view name) {
        list.SetItemText(list.InsertItem(list.ItemCount(), code), 1, name);
      };
      for (std::size_t i = 0; i < first_.size(); ++i) {
        const auto row = std::find_if(currencies->rows.begin(), currencies->rows.end(),
                                      [&](const refs::CurrencyRow& r) { return r.code == first_[i]; });
        if (row != currencies->rows.end()) add(row->code, (i < favourites_ ? u"\u2605 " : u"") + std::u16string(row->name));
      }
      for (const refs::CurrencyRow& row : currencies->rows) add(row.code, row.name);
    }
  }
  if (code_.empty()) return -1;
  return list.FindItem(-1, {.match = platform::ListFind::Match::Exact, .text = code_});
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

std::u16string PickCurrency(PickerList list, std::u16string_view code, std::vector<std::u16string> first,
                            std::size_t favourites) {
  CurrencyPicker picker(list, code, std::move(first), favourites);
  picker.RunModal();
  return picker.Code();
}

}  // namespace mx::currency
