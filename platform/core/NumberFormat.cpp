#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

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
  // The shown digits, with room in front for a carry out of the rounding.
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
  std::fill_n(digits + integerKept.size() + keptFraction, shownFraction - keptFraction, u'0');
  if (fraction.size() > shownFraction && fraction[shownFraction] >= Char('5') && Increment(digits, count)) {
    *--digits = u'1';
    ++count;
  }
  const std::size_t integerLength = count - shownFraction;

  std::size_t separators = 0;
  GroupSizes counted{grouping};
  for (std::size_t left = integerLength;;) {
    const std::size_t size = counted.Next();
    if (size == 0 || left <= size) break;
    left -= size;
    ++separators;
  }
  std::size_t integerChars = integerLength + separators * thousandSeparator.size();
  if (integerLength == 0 && (leadingZero || shownFraction == 0)) integerChars = 1;  // a lone "0"
  const NegativeForm form = negative ? kNegativeForms[negativeOrder] : NegativeForm{};
  const std::u16string_view prefix = form.before;
  const std::u16string_view suffix = form.after;
  const std::size_t fractionChars = shownFraction > 0 ? decimalSeparator.size() + shownFraction : 0;

  std::u16string text(prefix.size() + integerChars + fractionChars + suffix.size(), u'0');
  char16_t* out = std::copy(prefix.begin(), prefix.end(), text.data());
  if (integerLength > 0) {
    // Filled from the decimal separator outwards.
    char16_t* end = out + integerChars;
    char16_t* at = end;
    std::size_t left = integerLength;
    GroupSizes sizes{grouping};
    for (;;) {
      const std::size_t size = sizes.Next();
      if (size == 0 || left <= size) {
        std::copy_n(digits, left, at - left);
        break;
      }
      left -= size;
      at = std::copy_backward(digits + left, digits + left + size, at);
      at = std::copy_backward(thousandSeparator.begin(), thousandSeparator.end(), at);
    }
    out = end;
  } else {
    out += integerChars;  // the text was made of zeros
  }
  if (shownFraction > 0) {
    out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
    out = std::copy_n(digits + integerLength, shownFraction, out);
  }
  std::copy(suffix.begin(), suffix.end(), out);
  return text;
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

NumberFormatSpec ExplicitNumberFormat(const LocaleNumberValues& user, int fractionDigits) {
  NumberFormatSpec format;
  format.fractionDigits = fractionDigits;
  format.leadingZero = user.leadingZero != 0;
  format.groupSize = 0;
  for (char16_t c : user.grouping) {
    if (!IsDigit(c)) break;
    format.groupSize = format.groupSize * 10 + (c - u'0');
    if (format.groupSize > 9) break;
  }
  format.decimalSeparator = user.decimalSeparator;
  format.thousandSeparator = user.thousandSeparator;
  format.negativeOrder = user.negativeOrder;
  return format;
}

}  // namespace mx::platform
