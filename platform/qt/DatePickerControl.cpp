#include "platform/qt/Controls.h"

#include "platform/core/Services.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>

#include <utility>

namespace mx::platform {
namespace {

QDate ToQDate(const DateTime& date) { return QDate(date.year, date.month, date.day); }

DateTime FromQDate(const QDate& date) { return MidnightOf(date.year(), date.month(), date.day()); }

QDate Today() {
  // With no clock service installed, the desktop's own date stands in.
  if (!Core().clock) return QDate::currentDate();
  return ToQDate(LocalNow());
}

// The locale's short date form with the year always in four digits.
QString ShortDateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

// The shown form with the locale's month names, long and short as the form writes them.
TypedDateForm TypedFormOf(const QString& format, const QLocale& locale) {
  TypedDateForm form = TypedDateFormOf(ToU16(format));
  for (int month = 1; month <= 12; ++month) {
    form.monthNames[month - 1] = ToU16(locale.monthName(month, QLocale::LongFormat));
    form.shortMonthNames[month - 1] = ToU16(locale.monthName(month, QLocale::ShortFormat));
  }
  return form;
}

// A key that writes into the field rather than moving or stepping in it.
bool IsTyping(const QKeyEvent& e) {
  if (e.key() == Qt::Key_Backspace || e.key() == Qt::Key_Delete) return true;
  const QString text = e.text();
  return !text.isEmpty() && text.at(0).isPrint() && !(e.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

}  // namespace

DatePickerControl::DatePickerControl(Window* page, int id, std::uint32_t style)
    : QDateEdit(Today(), page), Control(page, id) {
  setCalendarPopup(true);
  // The date changes once the typing is taken, never to a date read on the way.
  setKeyboardTracking(false);
  const QString format = ShortDateFormat(locale());
  setDisplayFormat(format);
  form_ = TypedFormOf(format, locale());
  if (style & res::kAlignRight) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QDateEdit::userDateChanged, this, [this] { NotifyControl(DTN_DATETIMECHANGE); });
  connect(this, &QDateEdit::dateChanged, this, [this] { MarkRefused(false); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (!dateBeforeTyping_) dateBeforeTyping_ = date();
    MarkRefused(false);
  });
}

DateTime DatePickerControl::Date() const { return FromQDate(date()); }

bool DatePickerControl::SetDate(const DateTime& date) {
  if (!IsRealDate(date.year, date.month, date.day)) return false;
  const QDate wanted = ToQDate(date);
  // The first and last dates of the range are themselves accepted.
  if (wanted < minimumDate() || wanted > maximumDate()) return false;
  const QSignalBlocker quiet(this);
  setDate(wanted);
  return true;
}

void DatePickerControl::SetRange(const DateTime& first, const DateTime& last) {
  // A new range can push the shown date inside it, which would otherwise notify the page as if the
  // user had chosen it.
  const QSignalBlocker quiet(this);
  setDateRange(ToQDate(first), ToQDate(last));
}

DateTime DatePickerControl::First() const { return FromQDate(minimumDate()); }

DateTime DatePickerControl::Last() const { return FromQDate(maximumDate()); }

std::u16string DatePickerControl::Text() const { return ToU16(text()); }

std::optional<QDate> DatePickerControl::TypedDate(const QString& text) const {
  const std::optional<DateTime> typed = ReadTypedDate(ToU16(text), form_);
  if (!typed) return std::nullopt;
  const QDate date = ToQDate(*typed);
  if (date < minimumDate() || date > maximumDate()) return std::nullopt;
  return date;
}

// A text that reads as a date is one the picker may take; any other is kept as typed until the
// typing is taken.
QValidator::State DatePickerControl::validate(QString& input, int&) const {
  return TypedDate(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void DatePickerControl::fixup(QString&) const {}

QDateTime DatePickerControl::dateTimeFromText(const QString& text) const {
  return QDateTime(TypedDate(text).value_or(date()), QTime(0, 0));
}

void DatePickerControl::TakeTypedDate() {
  const std::optional<QDate> before = std::exchange(dateBeforeTyping_, std::nullopt);
  if (!before) return;
  const QString typed = lineEdit()->text();
  if (const std::optional<QDate> date = TypedDate(typed)) {
    setDate(*date);
  } else {
    setDate(*before);
    WarningBeep();
  }
  lineEdit()->setText(textFromDateTime(dateTime()));
  MarkRefused(!TypedDate(typed));
}

void DatePickerControl::MarkRefused(bool refused) {
  if (refused == refused_) return;
  refused_ = refused;
  QPalette colors;  // nothing of its own: the page's colours
  if (refused) colors.setColor(QPalette::Base, QColor(255, 214, 214));
  setPalette(colors);
}

void DatePickerControl::keyPressEvent(QKeyEvent* e) {
  if (IsTyping(*e)) {
    QAbstractSpinBox::keyPressEvent(e);  // into the field as typed, past the section editing
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) TakeTypedDate();
  QDateEdit::keyPressEvent(e);
}

// As an entry field: its whole text selected as it takes the focus, so that a date typed at once
// replaces the one shown; kept selected when the focus came with a tap.
void DatePickerControl::focusInEvent(QFocusEvent* e) {
  QDateEdit::focusInEvent(e);
  lineEdit()->selectAll();
  QMetaObject::invokeMethod(lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
}

void DatePickerControl::focusOutEvent(QFocusEvent* e) {
  TakeTypedDate();
  QDateEdit::focusOutEvent(e);
}

// Tab leaves the picker, as from any field, instead of moving through its day, month and year.
bool DatePickerControl::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

}  // namespace mx::platform
