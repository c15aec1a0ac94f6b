#include "calc/ui/TransferTimeScreen.h"

#include "calc/logic/TransferTime.h"
#include "calc/ui/CalcComboRows.h"

#include "platform/qt/SystemMetrics.h"
#include "screenparts/ScreenServices.h"

#include <algorithm>

namespace mx::calc {
namespace {

using Ids = TransferTimeScreenIds;

constexpr FieldLimit kLimits[] = {{Ids::kSizeField, Ids::kSizeFieldLimit}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#transfer", .limits = kLimits};

// By TransferField.
constexpr int kFieldsByEnum[] = {Ids::kSizeField};

constexpr int kLinkColumn = 0;
constexpr int kTimeColumn = 1;

constexpr int kWidestFallbackPlaces = 6;  // the DeciSize of 12 digits

}  // namespace

TransferTimeScreen::TransferTimeScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<TransferTimeScreen>> TransferTimeScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<TransferTimeScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &TransferTimeScreen::OnCalculate),
      OnCommandCode(kSizeUnitCombo, CBN_SELCHANGE, &TransferTimeScreen::OnSizeUnitChange),
      OnMessage(WM_SIZE, &TransferTimeScreen::OnSize),
  };
  return kMessages;
}

void TransferTimeScreen::FillControls() {
  if (platform::ListViewControl* list = List(kTimesList)) {
    list->SetExtendedStyle(platform::ListViewControl::kFullRowSelect);
    const int half = ClientSize().width() / 2;
    list->InsertColumn(kLinkColumn, u"", half);
    list->InsertColumn(kTimeColumn, u"", half);
  }
  FillCombo(kSizeUnitCombo, kFileSizeUnitRows);
}

// The list keeps its top and fills the rest of the screen: the links' column as wide as the
// longest link, the times' column the rest beside the scroll bar.
void TransferTimeScreen::OnSize(platform::Message&) {
  platform::ListViewControl* list = List(kTimesList);
  if (!list) return;
  const QSize client = ClientSize();
  const int top = ItemRect(kTimesList).top();
  MoveItem(kTimesList, QRect(0, top, client.width(), client.height() - top));
  int links = 0;
  for (const TransferLink& link : TransferLinks()) links = std::max(links, list->CellWidthFor(link.text));
  list->SetColumnWidth(kLinkColumn, links);
  list->SetColumnWidth(kTimeColumn, std::max(0, client.width() - platform::VerticalScrollBarWidth() - links));
  ShowTimes();
}

// Each time at the decimal places chosen, or at the most its column holds: below unlimited come
// 12 digits, then two fewer at a time, down to 2.
void TransferTimeScreen::ShowTimes() {
  platform::ListViewControl* list = List(kTimesList);
  if (!list) return;
  const int chosen = CurrentDisplayOptions().deciSize;
  const int width = list->ColumnWidth(kTimeColumn);
  for (int row = 0; row < static_cast<int>(seconds_.size()) && row < list->ItemCount(); ++row) {
    int places = chosen;
    std::u16string time = TransferTimeText(seconds_[row], places);
    while (list->CellWidthFor(time) > width && places != 1) {
      places = places < 1 ? kWidestFallbackPlaces : places - 1;
      time = TransferTimeText(seconds_[row], places);
    }
    list->SetItemText(row, kTimeColumn, time);
  }
}

void TransferTimeScreen::OnSizeUnitChange(platform::Message&) { PostCommand(kCommandCalculate); }

void TransferTimeScreen::OnCalculate() {
  platform::ListViewControl* list = List(kTimesList);
  const int unit = SelectedRow(kSizeUnitCombo);
  if (!list || unit < 0) return;
  const double size = ReadNumber(kSizeField, kWholeText);
  const auto times = [&] {
    platform::ScopedWaitCursor wait;
    auto outcome = CalculateTransferTimes(size, static_cast<FileSizeUnit>(unit), CurrentDisplayOptions().deciSize);
    if (outcome.Refused()) return outcome;
    list->SetRedraw(false);
    list->DeleteAllItems();
    seconds_.clear();
    int row = 0;
    for (const TransferRow& time : *outcome) {
      list->InsertItem(row, time.link);
      seconds_.push_back(time.seconds);
      ++row;
    }
    ShowTimes();
    list->SetSelection(0);
    list->EnsureVisible(0);
    list->SetRedraw(true);
    return outcome;
  }();
  // The refusal is shown once the wait cursor is gone; the list keeps its rows.
  Accepted(times, kFieldsByEnum);
}

}  // namespace mx::calc
