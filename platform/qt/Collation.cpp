#include "platform/qt/Collation.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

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

std::vector<std::size_t> OrderNoCase(std::span<const QStringView> texts) {
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Data files mostly come in order already: then one comparison a text tells so.
  bool inOrder = true;
  for (std::size_t i = 1; i < texts.size() && inOrder; ++i) inOrder = CompareTextNoCase(texts[i - 1], texts[i]) <= 0;
  if (inOrder) return order;
  std::vector<QCollatorSortKey> keys;
  keys.reserve(texts.size());
  for (QStringView text : texts) keys.push_back(TextCollator().sortKey(text.toString()));
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  return order;
}

}  // namespace mx::platform
