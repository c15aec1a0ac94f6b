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

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Adds one unit in the last place of a run of decimal digits; true when it carries out of it.
bool Increment(std::u16string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != u'9') {
      ++digits[i];
      return false;
    }
    digits[i] = u'0';
  }
  return true;
}

std::optional<std::u16string> Format(std::u16string_view number, int fractionDigits, bool leadingZero,
                                     const Grouping& grouping, std::u16string_view decimalSeparator,
                                     std::u16string_view thousandSeparator, int negativeOrder) {
  if (fractionDigits < 0 || negativeOrder < 0 || negativeOrder > 4) return std::nullopt;

  std::size_t i = 0;
  const bool negative = !number.empty() && number[0] == u'-';
  if (negative) ++i;
  const std::size_t integerStart = i;
  while (i < number.size() && IsDigit(number[i])) ++i;
  const std::u16string_view integerDigits = number.substr(integerStart, i - integerStart);
  std::u16string_view fraction;
  if (i < number.size() && number[i] == u'.') {
    const std::size_t fractionStart = ++i;
    while (i < number.size() && IsDigit(number[i])) ++i;
    fraction = number.substr(fractionStart, i - fractionStart);
  }
  if (i != number.size() || integerDigits.size() + fraction.size() == 0) return std::nullopt;

  const std::size_t shownFraction = static_cast<std::size_t>(fractionDigits);
  std::u16string digits(integerDigits.substr(std::min(integerDigits.find_first_not_of(u'0'),
                                                      integerDigits.size())));
  const std::size_t keptFraction = std::min(fraction.size(), shownFraction);
  digits.append(fraction.substr(0, keptFraction));
  digits.append(shownFraction - keptFraction, u'0');
  if (fraction.size() > shownFraction && fraction[shownFraction] >= u'5' && Increment(digits)) {
    digits.insert(digits.begin(), u'1');
  }
  const std::size_t integerLength = digits.size() - shownFraction;

  std::u16string text;
  text.reserve(digits.size() + digits.size() / 2 * thousandSeparator.size() + decimalSeparator.size() + 4);
  if (negative) {
    if (negativeOrder == 0) text += u'(';
    if (negativeOrder == 1) text += u'-';
    if (negativeOrder == 2) text += u"- ";
  }
  if (integerLength == 0) {
    if (leadingZero || shownFraction == 0) text += u'0';
  } else {
    // Written from the decimal separator outwards, then turned around.
    const std::size_t start = text.size();
    int group = 0;
    std::size_t groupSize = grouping.count > 0 ? static_cast<std::size_t>(grouping.sizes[0]) : 0;
    std::size_t inGroup = 0;
    for (std::size_t d = integerLength; d-- > 0;) {
      if (groupSize > 0 && inGroup == groupSize) {
        text.append(thousandSeparator.rbegin(), thousandSeparator.rend());
        inGroup = 0;
        if (group + 1 < grouping.count) {
          groupSize = static_cast<std::size_t>(grouping.sizes[++group]);
        } else if (!grouping.repeatLast) {
          groupSize = 0;
        }
      }
      text += digits[d];
      ++inGroup;
    }
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end());
  }
  if (shownFraction > 0) {
    text += decimalSeparator;
    text.append(digits, integerLength, shownFraction);
  }
  if (negative) {
    if (negativeOrder == 0) text += u')';
    if (negativeOrder == 3) text += u'-';
    if (negativeOrder == 4) text += u" -";
  }
  return text;
}

}  // namespace

std::optional<std::u16string> FormatNumber(std::u16string_view number, const NumberFormatSpec& format) {
  const auto grouping = GroupingOfSize(format.groupSize);
  if (!grouping) return std::nullopt;
  return Format(number, format.fractionDigits, format.leadingZero, *grouping, format.decimalSeparator,
                format.thousandSeparator, format.negativeOrder);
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
