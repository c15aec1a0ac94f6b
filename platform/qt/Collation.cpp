#include "platform/qt/Collation.h"

#include <QCollator>
#include <QLocale>

namespace mx::platform {
namespace {

const QCollator& TextCollator() {
  static const QCollator collator = [] {
    // English has no tailoring of the root order; the C locale would compare code points.
    QCollator made(QLocale(QLocale::English, QLocale::UnitedStates));
    made.setCaseSensitivity(Qt::CaseInsensitive);  // secondary strength
    made.setNumericMode(false);
    made.setIgnorePunctuation(false);
    return made;
  }();
  return collator;
}

}  // namespace

int CompareTextNoCase(QStringView a, QStringView b) { return TextCollator().compare(a, b); }

bool StartsWithTextNoCase(QStringView text, QStringView prefix) {
  return text.size() >= prefix.size() && EqualsTextNoCase(text.first(prefix.size()), prefix);
}

}  // namespace mx::platform
