#pragma once

#include "platform/core/LocaleInfo.h"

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
// A converted amount already in the form of "%.2f", grouped as MoneyText groups.
std::u16string MoneyTextOfFixed(std::string_view fixed, bool groupDigits);

// A cross rate as the rate fields show it: "%.06f".
std::u16string RateText(double rate);

}  // namespace mx::currency
