#include "calc/ui/TransferTimeScreen.h"

#include "calc/logic/TransferTime.h"
#include "calc/ui/CalcComboRows.h"

#include "platform/qt/SystemMetrics.h"
#include "shared/settings/SettingsStore.h"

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

// The list keeps its top and fills the rest of the screen; its two columns share the width
// beside the scroll bar.
void TransferTimeScreen::OnSize(platform::Message&) {
  platform::ListViewControl* list = List(kTimesList);
  if (!list) return;
  const QSize client = ClientSize();
  const int top = ItemRect(kTimesList).top();
  MoveItem(kTimesList, QRect(0, top, client.width(), client.height() - top));
  const int column = (client.width() - platform::VerticalScrollBarWidth()) / 2;
  list->SetColumnWidth(kLinkColumn, column);
  list->SetColumnWidth(kTimeColumn, column);
}

void TransferTimeScreen::OnSizeUnitChange(platform::Message&) { PostCommand(kCommandCalculate); }

void TransferTimeScreen::OnCalculate() {
  platform::ListViewControl* list = List(kTimesList);
  const int unit = SelectedRow(kSizeUnitCombo);
  if (!list || unit < 0) return;
  const double size = ReadNumber(kSizeField, kWholeText);
  const auto times = [&] {
    platform::ScopedWaitCursor wait;
    auto outcome = CalculateTransferTimes(size, static_cast<FileSizeUnit>(unit), Settings().DeciSize);
    if (outcome.Refused()) return outcome;
    list->SetRedraw(false);
    list->DeleteAllItems();
    int row = 0;
    for (const TransferRow& time : *outcome) {
      list->InsertItem(row, time.link);
      list->SetItemText(row, kTimeColumn, time.time);
      ++row;
    }
    list->SetSelection(0);
    list->EnsureVisible(0);
    list->SetRedraw(true);
    return outcome;
  }();
  // The refusal is shown once the wait cursor is gone; the list keeps its rows.
  Accepted(times, kFieldsByEnum);
}

}  // namespace mx::calc
