#pragma once

#include "platform/core/LocaleInfo.h"

#include <functional>
#include <string>
#include <string_view>

// The texts of the currency and euro screens' amounts, rates and results.
namespace mx::currency {

// An amount or rate field read as a number: its ANSI form as the C library's atof reads it; a
// text without a number is 0.
double ReadMoneyField(std::u16string_view text);

// A converted amount: "%.2f"; with grouping, that text in the user's default number form (their
// separators, grouping and fraction digits). An infinite result reads "Infinity" or "-Infinity",
// an undefined one "Undefined", as every result of the program does.
std::u16string MoneyText(double amount, bool groupDigits, const platform::LocaleNumberValues& locale);
// The same with the user's locale values (Core().locale).
std::u16string MoneyText(double amount, bool groupDigits);

// A currency that has no rate (a cross rate of 0.0) leaves its rate field empty, and the empty
// field says so in these words, drawn in place of a text (its cue), so that nobody takes a
// number for its rate and a rate typed there replaces nothing; its result reads them too. An
// empty rate reads as 0, as the rate of such a currency always did, also where it is stored.
inline constexpr std::u16string_view kNoRateText = u"no rate";

// Whether a text shows whole in the field of target 1 to 4 (the screen measures it).
using FieldFits = std::function<bool(int target, std::u16string_view text)>;

// A converted amount already in the form of "%.2f" for target 1 to 4: grouped as MoneyText
// groups, or, when that is too wide for its field, the shortest form that shows the amount
// whole: its leading digits in scientific notation, as many as fit ("1.097E+12").
std::u16string FittedMoneyText(std::string_view fixed, bool groupDigits, int target, const FieldFits& fits);
// The same for an amount: "%.2f" of it; an infinite or undefined one as MoneyText shows it.
std::u16string FittedMoneyText(double amount, bool groupDigits, int target, const FieldFits& fits);

// A cross rate as the rate fields show it: six decimals ("%.06f"), more for a rate below 0.1 so
// that it keeps six significant digits, within the field's fifteen characters. Convert takes the
// rate as shown, so the rate times the amount gives the result shown. 0.0 (no rate) shows nothing.
std::u16string RateText(double rate);
// A rate in four significant digits ("0.1406"), where room is short.
std::u16string ShortRateText(double rate);

}  // namespace mx::currency
