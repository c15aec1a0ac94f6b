#pragma once

// "About Currency Rates": when the rates in use date from, what they are, and their source, a
// link to the bank's home page (an address setting of the currency logic).

#include "currency/ui/RatesInfoIds.h"

#include "screenparts/LinkLabel.h"
#include "screenparts/StandardScreen.h"
#include "platform/core/Calendar.h"

namespace mx::currency {

class RatesInfoScreen : public StandardScreen, public RatesInfoIds {
 public:
  // The date of the rates, shown in the user's long date form.
  explicit RatesInfoScreen(const platform::DateTime& date);

  const LinkLabel& Source() const { return source_; }

  MX_MESSAGE_MAP(RatesInfoScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);

 private:
  platform::DateTime date_;
  LinkLabel source_;
};

// Runs the screen for the date of the rates.
void OpenRatesInfoScreen(const platform::DateTime& date);

}  // namespace mx::currency
