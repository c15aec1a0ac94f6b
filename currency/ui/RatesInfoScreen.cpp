#include "currency/ui/RatesInfoScreen.h"

#include "currency/logic/CurrencyAddresses.h"

#include "screenparts/ScreenServices.h"
#include "platform/core/LocaleInfo.h"

namespace mx::currency {

RatesInfoScreen::RatesInfoScreen(const platform::DateTime& date) : StandardScreen(kDialog), date_(date) {
  SetHelpAnchor(u"#rates");
}

std::span<const platform::MessageEntry<RatesInfoScreen>> RatesInfoScreen::Messages() {
  static constexpr platform::MessageEntry<RatesInfoScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &RatesInfoScreen::OnInitDialog),
  };
  return kMessages;
}

void RatesInfoScreen::OnInitDialog(platform::Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
  SetItemText(kDate, platform::UserLongDate(date_));
  if (platform::LabelControl* source = Label(kSource)) {
    source_.Attach(*source);
    source_.SetAddress(CurrencyAddress(Address::BankHomePage));
  }
}

void OpenRatesInfoScreen(const platform::DateTime& date) {
  RatesInfoScreen screen(date);
  screen.RunModal();
}

}  // namespace mx::currency
