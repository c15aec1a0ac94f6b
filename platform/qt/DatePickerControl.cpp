#include "platform/qt/Controls.h"

#include "platform/core/Services.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QLocale>

namespace mx::platform {
namespace {

QDate ToQDate(const DateTime& date) { return QDate(date.year, date.month, date.day); }

DateTime FromQDate(const QDate& date) { return MidnightOf(date.year(), date.month(), date.day()); }

QDate Today() {
  if (!Core().clock) return QDate::currentDate();
  return ToQDate(LocalNow());
}

// The locale's short date form with the year always in four digits.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

}  // namespace

DatePickerControl::DatePickerControl(Window* page, int id, std::uint32_t style)
    : QDateEdit(Today(), page), Control(page, id) {
  setCalendarPopup(true);
  setDisplayFormat(ShortDateFormat());
  if (style & res::kAlignRight) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QDateEdit::userDateChanged, this, [this] { NotifyControl(DTN_DATETIMECHANGE); });
}

DateTime DatePickerControl::Date() const { return FromQDate(date()); }

bool DatePickerControl::SetDate(const DateTime& date) {
  if (!IsRealDate(date.year, date.month, date.day)) return false;
  const QDate wanted = ToQDate(date);
  if (wanted < minimumDate() || wanted > maximumDate()) return false;
  const QSignalBlocker quiet(this);
  setDate(wanted);
  return true;
}

void DatePickerControl::SetRange(const DateTime& first, const DateTime& last) {
  const QSignalBlocker quiet(this);
  setDateRange(ToQDate(first), ToQDate(last));
}

DateTime DatePickerControl::First() const { return FromQDate(minimumDate()); }

DateTime DatePickerControl::Last() const { return FromQDate(maximumDate()); }

std::u16string DatePickerControl::Text() const { return ToU16(text()); }

}  // namespace mx::platform
