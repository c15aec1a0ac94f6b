#pragma once

#include <string>
#include <string_view>

#include "platform/core/LocaleInfo.h"

// The text of entry fields read as numbers and of result fields, shared by every entry screen.
namespace mx {

// The leading decimal number of a field's text in the C conventions ("." as the point whatever
// the user's locale), read from its ANSI form (at most 63 bytes); 0 when there is none.
double ParseNumber(std::u16string_view text);
// The part of that ANSI form ParseNumber reads, without the white space before it: "" when
// there is no number.
std::string ParsedNumberText(std::u16string_view text);

// How results show: the Options screen's decimal places (DeciSize) and digit grouping
// (GroupDigits). The screens pass the settings' (CurrentDisplayOptions, screenparts/ScreenServices.h).
struct DisplayOptions {
  int deciSize = 2;
  bool groupDigits = false;
};

// The display text of a result by the display options, grouped with the user's locale values
// (Core().locale).
std::u16string FormatResult(double value, DisplayOptions options);

// The same with the choices given: deciSize below 1 shows up to 14 digits with the trailing
// zeros removed (2 shows "2.", 1.5 "1.5"), n shows 2n digits; grouping formats that text with the
// locale's separators, group size and negative form. An infinite result reads "Infinity" or
// "-Infinity", an undefined one (NaN) "Undefined".
std::u16string FormatResult(double value, int deciSize, bool groupDigits,
                            const platform::LocaleNumberValues& locale);

// The user's number conventions (Core().locale), or the defaults when no locale is installed:
// what the screens that group their own texts hand to the calculators.
platform::LocaleNumberValues UserNumberValues();

// A text pasted into a number field, as the field takes it: a number in the user's form
// (PlainNumberText) becomes its plain text, anything else stays as it is. A text that reads both
// ways is read as the results show numbers: in the user's form while digit grouping is on,
// plainly while it is off, so a result copied and pasted back is the number that was shown.
std::u16string PastedNumberText(std::u16string_view text, bool groupDigits);

}  // namespace mx
