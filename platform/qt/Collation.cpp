#include "platform/qt/Collation.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>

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

// The same order as a collator of ICU's own, for its sort keys as bytes (QCollator keeps them to
// itself): the settings TextCollator gives QCollator, which Qt hands to ICU as these.
const UCollator* KeyCollator() {
  static UCollator* const collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* made = ucol_open("en_US", &status);
    ucol_setAttribute(made, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(made, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(made, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(made, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return made;
  }();
  return collator;
}

// Printable ASCII, from the space to the tilde: in the root order each of these characters has one
// primary weight, no accent and no contraction with its neighbours, so a text of them alone
// orders at secondary strength as the sequence of its characters' primary ranks does.
constexpr char16_t kFirstPlain = u' ';
constexpr char16_t kLastPlain = u'~';

bool IsPlain(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= kFirstPlain && c.unicode() <= kLastPlain; });
}

// Each plain character's rank in the collator's own order, from 1; letters of either case share
// theirs, as the collator finds them equal.
const std::array<unsigned char, 128>& PlainRanks() {
  static const std::array<unsigned char, 128> ranks = [] {
    std::vector<char16_t> plain;
    for (char16_t c = kFirstPlain; c <= kLastPlain; ++c) plain.push_back(c);
    const auto compare = [](char16_t a, char16_t b) {
      return TextCollator().compare(QStringView(&a, 1), QStringView(&b, 1));
    };
    std::stable_sort(plain.begin(), plain.end(), [&](char16_t a, char16_t b) { return compare(a, b) < 0; });
    std::array<unsigned char, 128> made{};
    unsigned char rank = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (i == 0 || compare(plain[i - 1], plain[i]) != 0) ++rank;
      made[plain[i]] = rank;
    }
    return made;
  }();
  return ranks;
}

// The order of texts of plain characters alone, from their ranks: the collator's order without
// asking it for a key a text. A text's first eight ranks, one a byte from the highest, make a
// number that orders as they do (a shorter text has zeros where it ends, which come first), so
// most comparisons are one of two numbers; the whole ranks, then the position, settle the rest.
std::vector<std::size_t> OrderPlain(std::span<const QStringView> texts) {
  const std::array<unsigned char, 128>& ranks = PlainRanks();
  std::string keys;
  std::vector<std::size_t> starts{0};
  starts.reserve(texts.size() + 1);
  struct Sorted {
    std::uint64_t lead;
    std::size_t at;
  };
  std::vector<Sorted> sorted;
  sorted.reserve(texts.size());
  for (QStringView text : texts) {
    std::uint64_t lead = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const unsigned char rank = ranks[text[i].unicode()];
      keys.push_back(static_cast<char>(rank));
      if (i < 8) lead |= std::uint64_t{rank} << (56 - 8 * i);
    }
    sorted.push_back({lead, sorted.size()});
    starts.push_back(keys.size());
  }
  const auto key = [&](std::size_t at) {
    return std::string_view(keys).substr(starts[at], starts[at + 1] - starts[at]);
  };
  std::sort(sorted.begin(), sorted.end(), [&](const Sorted& a, const Sorted& b) {
    if (a.lead != b.lead) return a.lead < b.lead;
    if (const int order = key(a.at).compare(key(b.at)); order != 0) return order < 0;
    return a.at < b.at;
  });
  std::vector<std::size_t> order;
  order.reserve(sorted.size());
  for (const Sorted& s : sorted) order.push_back(s.at);
  return order;
}

}  // namespace

int CompareTextNoCase(QStringView a, QStringView b) { return TextCollator().compare(a, b); }

std::optional<std::size_t> AppendSortKeyNoCase(QStringView text, SortKeyKind kind, std::vector<std::uint8_t>& keys) {
  const std::size_t start = keys.size();
  if (kind == SortKeyKind::Plain) {
    if (!IsPlain(text)) return std::nullopt;
    const std::array<unsigned char, 128>& ranks = PlainRanks();
    keys.resize(start + static_cast<std::size_t>(text.size()));
    std::transform(text.begin(), text.end(), keys.begin() + static_cast<std::ptrdiff_t>(start),
                   [&ranks](QChar c) { return ranks[c.unicode()]; });
    return static_cast<std::size_t>(text.size());
  }
  const auto length = static_cast<std::int32_t>(text.size());
  const auto* characters = reinterpret_cast<const UChar*>(text.utf16());
  // Most keys fit in four bytes a character; the rest are made again in room of their size.
  auto room = static_cast<std::int32_t>(4 * text.size() + 16);
  keys.resize(start + static_cast<std::size_t>(room));
  std::int32_t needed = ucol_getSortKey(KeyCollator(), characters, length, keys.data() + start, room);
  if (needed > room) {
    room = needed;
    keys.resize(start + static_cast<std::size_t>(room));
    needed = ucol_getSortKey(KeyCollator(), characters, length, keys.data() + start, room);
  }
  // The key's closing zero orders nothing that its length does not.
  const auto made = static_cast<std::size_t>(std::max(needed - 1, 0));
  keys.resize(start + made);
  return made;
}

int CompareSortKeys(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  const std::size_t common = std::min(a.size(), b.size());
  if (const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common); order != 0) return order;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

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
  if (std::all_of(texts.begin(), texts.end(), IsPlain)) return OrderPlain(texts);
  std::vector<QCollatorSortKey> keys;
  keys.reserve(texts.size());
  for (QStringView text : texts) keys.push_back(TextCollator().sortKey(text.toString()));
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  return order;
}

}  // namespace mx::platform
