#include "currency/ui/RatesInfoScreen.h"

#include "currency/logic/CurrencyAddresses.h"
#include "currency/ui/WeekChart.h"

#include "screenparts/ScreenServices.h"
#include "platform/core/LocaleInfo.h"
#include "platform/qt/DialogUnits.h"

#include <QPainter>

#include <utility>

namespace mx::currency {

namespace {

// Below the source line, in dialog units.
constexpr int kWeekGap = 5;
constexpr int kWeekMargin = 2;

}  // namespace

RatesInfoScreen::RatesInfoScreen(const platform::DateTime& date, std::vector<RatesWeek> weeks)
    : StandardScreen(kDialog), date_(date), weeks_(std::move(weeks)) {
  SetHelpAnchor(u"#rates");
}

std::span<const platform::MessageEntry<RatesInfoScreen>> RatesInfoScreen::Messages() {
  static constexpr platform::MessageEntry<RatesInfoScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &RatesInfoScreen::OnInitDialog),
      platform::OnMessage(platform::WM_PAINT, &RatesInfoScreen::OnPaint),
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

QRect RatesInfoScreen::WeekArea() const {
  const QWidget* source = Item(kSource);
  const int top = (source ? source->geometry().bottom() + 1 : 0) + platform::DialogUnitsToY(kWeekGap);
  const int margin = platform::DialogUnitsToX(kWeekMargin);
  return QRect(margin, top, width() - 2 * margin, height() - top - platform::DialogUnitsToY(kWeekMargin));
}

void RatesInfoScreen::OnPaint(platform::Message& m) {
  StandardScreen::OnPaint(m);
  PaintWeeks(*m.Data<QPainter>(), WeekArea(), font(), weeks_);
}

void OpenRatesInfoScreen(const platform::DateTime& date, std::vector<RatesWeek> weeks) {
  RatesInfoScreen screen(date, std::move(weeks));
  screen.RunModal();
}

}  // namespace mx::currency
