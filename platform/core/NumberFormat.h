#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/LocaleInfo.h"

// The platform's string-based number formatting (GetNumberFormatW): a number text is rounded or
// padded to a number of fraction digits, its integer digits are grouped, and the user's
// separators and negative form are applied.
namespace mx::platform {

// An explicit number format (the platform's NUMBERFMT).
struct NumberFormatSpec {
  int fractionDigits = 2;
  bool leadingZero = true;  // "0.5" rather than ".5"
  // Digits per group left of the decimal separator, repeated: 3 gives 1,234,567; 0 no grouping;
  // 32 a group of three then groups of two (12,34,567). Other values above 9 are refused.
  int groupSize = 3;
  std::u16string decimalSeparator = u".";
  std::u16string thousandSeparator = u",";
  // 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -"; others are refused.
  int negativeOrder = 1;
};

// Formats `number`: an optional "-" first, then digits with at most one "." among them (at least
// one digit in all). Extra fraction digits are rounded half away from zero on the decimal digits,
// carrying into the integer part; missing ones are padded with zeros. Leading zeros of the
// integer part are dropped. The sign of the text is kept even when every shown digit is 0, as the
// C text beside it keeps it. Gives nothing for a text of any other form or a refused format.
std::optional<std::u16string> FormatNumber(std::u16string_view number, const NumberFormatSpec& format);
// The same for a number text in chars, as CNumber writes it.
std::optional<std::u16string> FormatNumber(std::string_view number, const NumberFormatSpec& format);

// The same in the user's default form: every field from the user's locale, the grouping with
// its full pattern (for example "3;2;0").
std::optional<std::u16string> FormatNumber(std::u16string_view number, const LocaleNumberValues& user);

// The explicit format built from the user's locale values with the given fraction digits; the
// group size is the leading number of the locale's grouping pattern.
NumberFormatSpec ExplicitNumberFormat(const LocaleNumberValues& user, int fractionDigits);
// FormatNumber(number, ExplicitNumberFormat(user, fractionDigits)) without building the format
// and copying the separators into it.
std::optional<std::u16string> FormatNumberExplicitly(std::string_view number, const LocaleNumberValues& user,
                                                     int fractionDigits);

// How a text that reads as a number both ways is taken: "1.234" is 1.234 plainly and 1234 where
// "." groups thousands.
enum class NumberTextForm { Plain, User };

// A number written in the user's form, as the number formatting writes it or as the user's other
// programs do, turned into the plain text the fields read: "-", digits, "." and digits. Taken are
// the user's decimal separator, thousand separators between groups of the user's sizes (or none),
// every negative form, and plain numbers. A text that is no such number gives nothing; so does
// one that is already plain. Surrounding blanks are dropped; a space stands for a blank
// thousand separator.
std::optional<std::u16string> PlainNumberText(std::u16string_view text, const LocaleNumberValues& user,
                                              NumberTextForm ambiguous);

}  // namespace mx::platform
