/*
 * Finds the number conventions by formatting sample numbers with the locale and taking the
 * resulting text apart. The constructor stores them in values_, while LongDate formats through the
 * kept locale on each call.
 */
#include "platform/qt/QtLocaleInfo.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace mx::platform {

namespace {

// The grouping pattern ("3;0", "3;2;0", "3", "0") read off the locale's own text of a long number,
// since the locale exposes its group sizes only through the numbers it writes.
std::u16string GroupingPattern(QLocale locale) {
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  const QString separator = locale.groupSeparator();
  if (separator.isEmpty()) return u"0";
  // Nineteen ones fit in 64 bits and give enough groups to show a repeat: 1,111,111,... yields
  // "3;0", and 11,11,...,11,111 yields "3;2;0".
  const QStringList groups = locale.toString(Q_INT64_C(1111111111111111111)).split(separator);
  if (groups.size() < 2) return u"0";
  // Counts code points, since some scripts' digits take two UTF-16 units each.
  auto digitsIn = [&](qsizetype fromRight) { return groups[groups.size() - 1 - fromRight].toUcs4().size(); };
  const auto first = digitsIn(0);
  if (groups.size() == 2) return QString::number(first).toStdU16String();
  const auto next = digitsIn(1);
  // The leftmost group is left out because it may be short. If the others differ among themselves,
  // only the first size is reported.
  for (qsizetype g = 2; g < groups.size() - 1; ++g) {
    if (digitsIn(g) != next) return QString::number(first).toStdU16String();
  }
  const QString pattern = first == next ? QStringLiteral("%1;0").arg(first)
                                        : QStringLiteral("%1;%2;0").arg(first).arg(next);
  return pattern.toStdU16String();
}

// The platform's negative forms: 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -".
int NegativeOrder(const QLocale& locale) {
  const QString text = locale.toString(-1);
  const QString sign = locale.negativeSign();
  if (text.startsWith(u'(') && text.endsWith(u')')) return 0;
  if (!sign.isEmpty() && text.endsWith(sign) && !text.startsWith(sign)) {
    // With the sign cut off, "1 -" ends in a space and gives 4, while "1-" gives 3.
    return text.chopped(sign.size()).endsWith(u' ') ? 4 : 3;
  }
  if (!sign.isEmpty() && text.startsWith(sign)) return text.mid(sign.size()).startsWith(u' ') ? 2 : 1;
  return 1;
}

}  // namespace

QtLocaleInfo::QtLocaleInfo(const QLocale& locale) : locale_(locale) {
  values_.decimalSeparator = locale.decimalPoint().toStdU16String();
  values_.thousandSeparator = locale.groupSeparator().toStdU16String();
  values_.grouping = GroupingPattern(locale);
  values_.leadingZero = 1;  // the locale always writes 0.5, never .5
  values_.negativeOrder = NegativeOrder(locale);
}

std::u16string QtLocaleInfo::LongDate(const DateTime& date) {
  // The text is cut to 64 UTF-16 units; an invalid date gives an empty one.
  return locale_.toString(QDate(date.year, date.month, date.day), QLocale::LongFormat).left(64).toStdU16String();
}

}  // namespace mx::platform
