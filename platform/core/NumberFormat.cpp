#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace mx::platform {

namespace {

// Group sizes from the decimal separator outwards; the last one repeats when repeatLast is set.
struct Grouping {
  int sizes[9] = {};
  int count = 0;
  bool repeatLast = false;
};

std::optional<Grouping> GroupingOfSize(int groupSize) {
  Grouping grouping;
  if (groupSize == 0) return grouping;
  if (groupSize >= 1 && groupSize <= 9) {
    grouping.sizes[0] = groupSize;
    grouping.count = 1;
  } else if (groupSize == 32) {
    grouping.sizes[0] = 3;
    grouping.sizes[1] = 2;
    grouping.count = 2;
  } else {
    return std::nullopt;
  }
  grouping.repeatLast = true;
  return grouping;
}

// The locale's pattern: sizes separated by ";", a final 0 repeating the size before it
// ("3;0" groups by three throughout, "3" groups the last three digits only, "0" not at all).
Grouping GroupingOfPattern(std::u16string_view pattern) {
  Grouping grouping;
  // pos may equal the size, so that the empty piece after a final ";" is read too: "3;" finds size
  // 0 there and repeats the 3, just as "3;0" does. An empty pattern gives no grouping.
  for (std::size_t pos = 0; pos <= pattern.size();) {
    std::size_t end = std::min(pattern.find(u';', pos), pattern.size());
    int size = 0;
    for (std::size_t i = pos; i < end && pattern[i] >= u'0' && pattern[i] <= u'9'; ++i) {
      size = std::min(size * 10 + (pattern[i] - u'0'), 9);
    }
    if (size == 0) {
      grouping.repeatLast = grouping.count > 0;
      break;
    }
    if (grouping.count < static_cast<int>(std::size(grouping.sizes))) grouping.sizes[grouping.count++] = size;
    pos = end + 1;
  }
  return grouping;
}

// The digits of each group from the decimal separator outwards; 0 takes all that are left.
struct GroupSizes {
  const Grouping& grouping;
  int next = 0;

  // Each call moves one group to the left, so every walk needs a fresh GroupSizes. Past the last
  // size it repeats that size or keeps giving 0.
  std::size_t Next() {
    if (next < grouping.count) return static_cast<std::size_t>(grouping.sizes[next++]);
    return grouping.repeatLast && grouping.count > 0 ? static_cast<std::size_t>(grouping.sizes[grouping.count - 1]) : 0;
  }
};

// The negative forms by negative order: what stands before and after the digits.
struct NegativeForm {
  std::u16string_view before;
  std::u16string_view after;
};
constexpr NegativeForm kNegativeForms[] = {{u"(", u")"}, {u"-", u""}, {u"- ", u""}, {u"", u"-"}, {u"", u" -"}};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Adds one unit in the last place of a run of decimal digits; true when it carries out of it.
bool Increment(char16_t* digits, std::size_t count) {
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] != u'9') {
      ++digits[i];
      return false;
    }
    digits[i] = u'0';
  }
  // Also reached with count 0, which Format relies on: "0.5" shown without fraction digits keeps
  // no digit, and the carry alone makes the 1.
  return true;
}

template <typename Char>
std::optional<std::u16string> Format(std::basic_string_view<Char> number, int fractionDigits, bool leadingZero,
                                     const Grouping& grouping, std::u16string_view decimalSeparator,
                                     std::u16string_view thousandSeparator, int negativeOrder) {
  if (fractionDigits < 0 || negativeOrder < 0 || negativeOrder >= static_cast<int>(std::size(kNegativeForms))) {
    return std::nullopt;
  }

  std::size_t i = 0;
  const bool negative = !number.empty() && number[0] == Char('-');
  if (negative) ++i;
  const std::size_t integerStart = i;
  while (i < number.size() && IsDigit(number[i])) ++i;
  const std::basic_string_view<Char> integerDigits = number.substr(integerStart, i - integerStart);
  std::basic_string_view<Char> fraction;
  if (i < number.size() && number[i] == Char('.')) {
    const std::size_t fractionStart = ++i;
    while (i < number.size() && IsDigit(number[i])) ++i;
    fraction = number.substr(fractionStart, i - fractionStart);
  }
  if (i != number.size() || integerDigits.size() + fraction.size() == 0) return std::nullopt;

  const std::size_t shownFraction = static_cast<std::size_t>(fractionDigits);
  const std::basic_string_view<Char> integerKept =
      integerDigits.substr(std::min(integerDigits.find_first_not_of(Char('0')), integerDigits.size()));
  const std::size_t keptFraction = std::min(fraction.size(), shownFraction);
  const NegativeForm form = negative ? kNegativeForms[negativeOrder] : NegativeForm{};

  // The text from its integer digits and the fraction digits kept, the rest of the fraction
  // shown as zeros: written from its end backwards, a separator before each group that follows a
  // full one, then copied out once.
  const auto write = [&](const auto* integer, std::size_t integerLength, const auto* kept) {
    const std::size_t most = form.before.size() + 1 + integerLength * (1 + thousandSeparator.size()) +
                             decimalSeparator.size() + shownFraction + form.after.size();
    char16_t local[256];
    std::u16string large;
    char16_t* buffer = local;
    if (most > std::size(local)) {
      large.resize(most);
      buffer = large.data();
    }
    char16_t* const end = buffer + most;
    char16_t* at = end;
    for (std::size_t k = form.after.size(); k-- > 0;) *--at = form.after[k];
    if (shownFraction > 0) {
      for (std::size_t d = shownFraction; d-- > keptFraction;) *--at = u'0';
      for (std::size_t d = keptFraction; d-- > 0;) *--at = static_cast<char16_t>(kept[d]);
      for (std::size_t k = decimalSeparator.size(); k-- > 0;) *--at = decimalSeparator[k];
    }
    GroupSizes sizes{grouping};
    std::size_t size = sizes.Next();
    std::size_t inGroup = 0;
    for (std::size_t d = integerLength; d-- > 0;) {
      if (inGroup == size && size != 0) {
        for (std::size_t k = thousandSeparator.size(); k-- > 0;) *--at = thousandSeparator[k];
        inGroup = 0;
        size = sizes.Next();
      }
      *--at = static_cast<char16_t>(integer[d]);
      ++inGroup;
    }
    if (integerLength == 0 && (leadingZero || shownFraction == 0)) *--at = u'0';  // a lone "0"
    for (std::size_t k = form.before.size(); k-- > 0;) *--at = form.before[k];
    return std::u16string(at, end);
  };

  if (fraction.size() <= shownFraction || fraction[shownFraction] < Char('5')) {
    return write(integerKept.data(), integerKept.size(), fraction.data());
  }
  // Rounded up: the shown digits, with room in front for a carry.
  std::size_t count = integerKept.size() + shownFraction;
  char16_t local[128];
  std::u16string large;
  char16_t* buffer = local;
  if (count + 1 > std::size(local)) {
    large.resize(count + 1);
    buffer = large.data();
  }
  char16_t* digits = buffer + 1;
  std::copy(integerKept.begin(), integerKept.end(), digits);
  std::copy_n(fraction.begin(), keptFraction, digits + integerKept.size());
  if (Increment(digits, count)) {
    *--digits = u'1';
    ++count;
  }
  const std::size_t integerLength = count - shownFraction;
  return write(digits, integerLength, digits + integerLength);
}

template <typename Char>
std::optional<std::u16string> FormatExplicitly(std::basic_string_view<Char> number, const NumberFormatSpec& format) {
  const auto grouping = GroupingOfSize(format.groupSize);
  if (!grouping) return std::nullopt;
  return Format(number, format.fractionDigits, format.leadingZero, *grouping, format.decimalSeparator,
                format.thousandSeparator, format.negativeOrder);
}

}  // namespace

std::optional<std::u16string> FormatNumber(std::u16string_view number, const NumberFormatSpec& format) {
  return FormatExplicitly(number, format);
}

std::optional<std::u16string> FormatNumber(std::string_view number, const NumberFormatSpec& format) {
  return FormatExplicitly(number, format);
}

std::optional<std::u16string> FormatNumber(std::u16string_view number, const LocaleNumberValues& user) {
  return Format(number, user.fractionDigits, user.leadingZero != 0, GroupingOfPattern(user.grouping),
                user.decimalSeparator, user.thousandSeparator, user.negativeOrder);
}

namespace {

// The leading number of the locale's grouping pattern, as far as it can be a group size.
int LeadingGroupSize(const LocaleNumberValues& user) {
  int size = 0;
  for (char16_t c : user.grouping) {
    if (!IsDigit(c)) break;
    size = size * 10 + (c - u'0');
    if (size > 9) break;
  }
  return size;
}

}  // namespace

std::optional<std::u16string> FormatNumberExplicitly(std::string_view number, const LocaleNumberValues& user,
                                                     int fractionDigits) {
  const auto grouping = GroupingOfSize(LeadingGroupSize(user));
  if (!grouping) return std::nullopt;
  return Format(number, fractionDigits, user.leadingZero != 0, *grouping, user.decimalSeparator,
                user.thousandSeparator, user.negativeOrder);
}

NumberFormatSpec ExplicitNumberFormat(const LocaleNumberValues& user, int fractionDigits) {
  NumberFormatSpec format;
  format.fractionDigits = fractionDigits;
  format.leadingZero = user.leadingZero != 0;
  format.groupSize = LeadingGroupSize(user);
  format.decimalSeparator = user.decimalSeparator;
  format.thousandSeparator = user.thousandSeparator;
  format.negativeOrder = user.negativeOrder;
  return format;
}

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F'; }

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The empty check matters: all_of is true for no characters, so the empty group in "1,,234" would
// pass.
bool AllDigits(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The digits of a text without its negative form; sets negative when it had one.
std::u16string_view WithoutSign(std::u16string_view text, bool& negative) {
  negative = false;
  // The first matching form wins: "- 5" already matches "-" and leaves " 5", so the caller has to
  // trim again. One form is taken off at most; "--5" leaves "-5", which neither reading accepts.
  for (const NegativeForm& form : kNegativeForms) {
    for (std::u16string_view minus : {u"-", u"\u2212"}) {
      std::u16string before(form.before);
      std::u16string after(form.after);
      if (!before.empty() && before.front() == u'-') before.replace(0, 1, minus);
      if (!after.empty() && after.back() == u'-') after.replace(after.size() - 1, 1, minus);
      if (text.size() > before.size() + after.size() && text.starts_with(before) && text.ends_with(after) &&
          (!before.empty() || !after.empty())) {
        negative = true;
        return text.substr(before.size(), text.size() - before.size() - after.size());
      }
    }
  }
  return text;
}

// Whether the groups, from the left, have the sizes the grouping gives from the right: every one
// its size, the leftmost one at most its size, or of any size where the grouping takes all that
// are left (after a pattern that does not repeat).
bool GroupsFit(const std::vector<std::u16string_view>& groups, const Grouping& grouping) {
  GroupSizes sizes{grouping};
  for (std::size_t i = groups.size(); i-- > 0;) {
    const std::size_t size = sizes.Next();
    if (size == 0) return i == 0;
    if (groups[i].size() > size || (i > 0 && groups[i].size() != size)) return false;
  }
  return true;
}

// The integer digits of a grouped integer part; nothing when its groups do not fit.
std::optional<std::u16string> Ungrouped(std::u16string_view integer, std::u16string_view separator,
                                        const LocaleNumberValues& user) {
  if (AllDigits(integer)) return std::u16string(integer);
  if (separator.empty()) return std::nullopt;
  std::vector<std::u16string_view> groups;
  for (std::size_t pos = 0;;) {
    const std::size_t at = integer.find(separator, pos);
    groups.push_back(integer.substr(pos, at == std::u16string_view::npos ? std::u16string_view::npos : at - pos));
    if (at == std::u16string_view::npos) break;
    pos = at + separator.size();
  }
  if (!std::all_of(groups.begin(), groups.end(), AllDigits)) return std::nullopt;
  const Grouping pattern = GroupingOfPattern(user.grouping);
  const std::optional<Grouping> leading = GroupingOfSize(LeadingGroupSize(user));
  if (!GroupsFit(groups, pattern) && !(leading && GroupsFit(groups, *leading))) return std::nullopt;
  std::u16string digits;
  for (std::u16string_view group : groups) digits += group;
  return digits;
}

// The user's reading of a text without its sign.
std::optional<std::u16string> UserReading(std::u16string_view body, const LocaleNumberValues& user) {
  std::u16string thousands(user.thousandSeparator);
  // A copy, since its blanks may be rewritten. The views below point into it, so the result has to
  // be a string of its own.
  std::u16string unblanked(body);
  // A blank separator (a space, or the no-break spaces some locales use) is typed as any blank.
  if (thousands.size() == 1 && IsBlank(thousands[0])) {
    for (char16_t& c : unblanked)
      if (IsBlank(c)) c = thousands[0];
  }
  std::u16string_view text(unblanked);
  std::u16string_view integer = text;
  std::u16string_view fraction;
  bool hasPoint = false;
  // The last decimal separator splits the text; an earlier one stays in integer and is refused
  // there unless it also separates thousands. An empty separator is skipped, because rfind would
  // find it at the end of the text.
  if (const std::size_t at = user.decimalSeparator.empty() ? std::u16string_view::npos
                                                           : text.rfind(user.decimalSeparator);
      at != std::u16string_view::npos) {
    integer = text.substr(0, at);
    fraction = text.substr(at + user.decimalSeparator.size());
    hasPoint = true;
    // "2." is a number as the unlimited results show it; a separator alone is none.
    if (!(fraction.empty() ? !integer.empty() : AllDigits(fraction))) return std::nullopt;
  }
  std::optional<std::u16string> digits = integer.empty() && hasPoint ? std::u16string(u"0") : Ungrouped(integer, thousands, user);
  if (!digits) return std::nullopt;
  // The user's separator becomes "." here: with "." for thousands and "," for decimals, "1.234,5"
  // gives 1234 first and then "1234.5".
  if (hasPoint) *digits += u'.' + std::u16string(fraction);
  return digits;
}

// Splits at the first ".", so a second one falls into the fraction and fails there. "2." and ".5"
// pass unchanged, "." alone does not.
std::optional<std::u16string> PlainReading(std::u16string_view body) {
  const std::size_t point = body.find(u'.');
  const std::u16string_view integer = body.substr(0, point);
  const std::u16string_view fraction = point == std::u16string_view::npos ? std::u16string_view() : body.substr(point + 1);
  const bool digitsAround = fraction.empty() ? AllDigits(integer) : (integer.empty() || AllDigits(integer)) && AllDigits(fraction);
  if (point == std::u16string_view::npos ? !AllDigits(integer) : !digitsAround) return std::nullopt;
  return std::u16string(body);
}

}  // namespace

std::optional<std::u16string> PlainNumberText(std::u16string_view text, const LocaleNumberValues& user,
                                              NumberTextForm ambiguous) {
  const std::u16string_view trimmed = TrimBlanks(text);
  bool negative = false;
  const std::u16string_view body = TrimBlanks(WithoutSign(trimmed, negative));
  std::optional<std::u16string> plain = PlainReading(body);
  std::optional<std::u16string> theirs = UserReading(body, user);
  std::optional<std::u16string> reading = theirs;
  // ambiguous decides only when both readings succeed; otherwise the one that did is taken.
  if (plain && (!theirs || ambiguous == NumberTextForm::Plain)) reading = plain;
  if (!reading) return std::nullopt;
  std::u16string result = (negative ? u"-" : u"") + *reading;
  // Compared with the untrimmed text, so " 5" gives "5" while "5" gives nothing.
  if (result == text) return std::nullopt;
  return result;
}

}  // namespace mx::platform
