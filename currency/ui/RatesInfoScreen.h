#pragma once

// "About Currency Rates": when the rates in use date from, what they are, and their source, a
// link to the bank's home page (an address setting of the currency logic).

#include "currency/logic/RatesWeek.h"
#include "currency/ui/RatesInfoIds.h"

#include "screenparts/LinkLabel.h"
#include "screenparts/StandardScreen.h"
#include "platform/core/Calendar.h"

#include <QRect>

#include <vector>

namespace mx::currency {

class RatesInfoScreen : public StandardScreen, public RatesInfoIds {
 public:
  // The date of the rates, shown in the user's long date form, and the weeks drawn below the
  // source (the four targets' on the currency screen).
  explicit RatesInfoScreen(const platform::DateTime& date, std::vector<RatesWeek> weeks = {});

  const LinkLabel& Source() const { return source_; }
  const std::vector<RatesWeek>& Weeks() const { return weeks_; }
  // Where the weeks are drawn: below the source line, to the page's foot.
  QRect WeekArea() const;

  MX_MESSAGE_MAP(RatesInfoScreen, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnPaint(platform::Message& m);

 private:
  platform::DateTime date_;
  std::vector<RatesWeek> weeks_;
  LinkLabel source_;
};

// Runs the screen for the date of the rates and their weeks.
void OpenRatesInfoScreen(const platform::DateTime& date, std::vector<RatesWeek> weeks = {});

}  // namespace mx::currency
