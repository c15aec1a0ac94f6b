#include "currency/ui/EuroScreen.h"

#include "currency/logic/EuroRates.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/Controls.h"
#include "shared/settings/SettingsStore.h"

namespace mx::currency {

using platform::Message;

EuroScreen::EuroScreen() : MoneyScreen(PickerList::Euro, u"#euro") {}

std::span<const platform::MessageEntry<EuroScreen>> EuroScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<EuroScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &EuroScreen::OnInitDialog),
      OnCommand(kConvert, &EuroScreen::OnConvert),
  };
  return kMessages;
}

void EuroScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this, kEuroMenuBar).EnableCommand(kCommandTools, false);
  ShowItem(kRatesAge, false);  // fixed rates have no age
  for (int target = 1; target <= kTargets; ++target) {
    if (platform::EditControl* rate = Edit(RateField(target))) rate->SetLimit(kRateLimit);
    ShowItem(RateField(target), false);
  }
  codes_ = OpenEuroSelection(Settings().EuroSel);
  ShowCodes(codes_);
  SetUpAmountAndKeypad();
  opened_ = true;
}

void EuroScreen::OnConvert() {
  const std::array<std::u16string, kTargets> results =
      EuroResults(ItemText(kAmountField), codes_, CurrentDisplayOptions().groupDigits,
                  [this](int target, std::u16string_view text) { return ResultShowsWhole(target, text); });
  for (int target = 1; target <= kTargets; ++target) SetItemText(ResultField(target), results[target - 1]);
}

// A code outside the table converts as the euro, and so its button says.
void EuroScreen::CodeChosen(int position, std::u16string_view code) {
  codes_[position] = EuroButtonCode(code);
  ShowCodes(codes_);
  PostCommand(kConvert);
}

void EuroScreen::Ending(int) {
  if (opened_) StoreSelection(codes_, kEuroSelDefault, Settings().EuroSel);
}

void OpenEuroScreen() {
  EuroScreen screen;
  screen.RunModal();
}

}  // namespace mx::currency
