#include "platform/core/TypedDate.h"

#include <algorithm>
#include <vector>

namespace mx::platform {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F'; }

// Case folded for the Latin letters month names are written in (ASCII and Latin-1).
char16_t Folded(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7')) return c + 0x20;
  return c;
}

// A month name without its case and its trailing points ("Jan." as "jan").
std::u16string NameKey(std::u16string_view name) {
  while (!name.empty() && name.back() == u'.') name.remove_suffix(1);
  std::u16string key(name);
  std::transform(key.begin(), key.end(), key.begin(), Folded);
  return key;
}

// The text's pieces between white space and separators, each cut again where digits meet
// anything else.
std::vector<std::u16string_view> PiecesOf(std::u16string_view text, std::u16string_view separators) {
  std::vector<std::u16string_view> pieces;
  std::size_t start = 0;
  auto cut = [&](std::size_t end) {
    if (end > start) pieces.push_back(text.substr(start, end - start));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsSpace(c) || separators.find(c) != std::u16string_view::npos) {
      cut(i);
      start = i + 1;
    } else if (i > start && IsDigit(c) != IsDigit(text[i - 1])) {
      cut(i);
      start = i;
    }
  }
  cut(text.size());
  return pieces;
}

bool IsNumber(std::u16string_view piece) { return !piece.empty() && std::all_of(piece.begin(), piece.end(), IsDigit); }

// A number of at most four digits, the most any part takes.
std::optional<int> NumberOf(std::u16string_view piece) {
  if (!IsNumber(piece) || piece.size() > 4) return std::nullopt;
  int value = 0;
  for (const char16_t c : piece) value = value * 10 + (c - u'0');
  return value;
}

std::optional<int> MonthNamed(std::u16string_view piece, const TypedDateForm& form) {
  const std::u16string key = NameKey(piece);
  if (key.empty()) return std::nullopt;
  for (int month = 0; month < 12; ++month) {
    if (key == NameKey(form.monthNames[month]) || key == NameKey(form.shortMonthNames[month])) return month + 1;
  }
  return std::nullopt;
}

std::optional<DateTime> DateOf(int year, int month, int day) {
  if (year < 1 || !IsRealDate(year, month, day)) return std::nullopt;
  return MidnightOf(year, month, day);
}

// Eight digits: two for the day, two for the month and four for the year, in the form's order.
std::vector<std::u16string_view> UnseparatedParts(std::u16string_view digits, const TypedDateForm& form) {
  std::vector<std::u16string_view> parts;
  std::size_t at = 0;
  for (const DatePart part : form.order) {
    const std::size_t width = part == DatePart::Year ? 4 : 2;
    parts.push_back(digits.substr(at, width));
    at += width;
  }
  return parts;
}

}  // namespace

TypedDateForm TypedDateFormOf(std::u16string_view format) {
  TypedDateForm form;
  std::vector<DatePart> order;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    const std::optional<DatePart> part = c == u'd' ? std::optional(DatePart::Day)
                                         : c == u'M' ? std::optional(DatePart::Month)
                                         : c == u'y' ? std::optional(DatePart::Year)
                                                     : std::nullopt;
    if (part) {
      if (i == 0 || format[i - 1] != c) order.push_back(*part);
    } else if (c != u'\'' && !IsSpace(c) && form.separators.find(c) == std::u16string::npos) {
      form.separators.push_back(c);
    }
  }
  if (order.size() == 3) std::copy(order.begin(), order.end(), form.order.begin());
  return form;
}

std::optional<DateTime> ReadTypedDate(std::u16string_view text, const TypedDateForm& form) {
  std::vector<std::u16string_view> pieces = PiecesOf(text, form.separators);
  if (pieces.size() == 1 && pieces.front().size() == 8 && IsNumber(pieces.front())) {
    pieces = UnseparatedParts(pieces.front(), form);
  }
  if (pieces.size() != 3) return std::nullopt;

  // A month by its name, wherever it stands; the numbers then take the day and the year in the
  // form's order.
  std::optional<int> month;
  std::vector<std::u16string_view> numbers;
  for (const std::u16string_view piece : pieces) {
    if (IsNumber(piece)) {
      numbers.push_back(piece);
    } else {
      if (month) return std::nullopt;
      month = MonthNamed(piece, form);
      if (!month) return std::nullopt;
    }
  }
  std::optional<int> day, year;
  auto next = numbers.begin();
  for (const DatePart part : form.order) {
    if (part == DatePart::Month && month) continue;
    const std::optional<int> value = NumberOf(*next++);
    if (!value) return std::nullopt;
    (part == DatePart::Day ? day : part == DatePart::Month ? month : year) = value;
  }
  return DateOf(*year, *month, *day);
}

}  // namespace mx::platform
