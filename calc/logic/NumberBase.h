#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/logic/Outcome.h"
#include "platform/core/LocaleInfo.h"

// One 64-bit whole number in four bases: the number base screen's readers and writers.
namespace mx::calc {

enum class NumberBase { Binary = 2, Octal = 8, Decimal = 10, Hexadecimal = 16 };

// Reads a field's text in its base: white space, an optional sign and digits ("0x" may lead the
// hexadecimal digits, of either case); reading stops at the first character that is no digit of
// the base, and a text whose start is none reads 0. A separator the screen writes (the locale's
// thousands separator in decimal, a space in the other bases) is skipped between digits, so
// every grouped text reads back. Decimal takes -2^63 to 2^64 - 1 (2^63 and above as unsigned,
// negatives as their two's complement); the other bases any magnitude below 2^64, a minus
// giving its two's complement. A value beyond these gives nothing.
std::optional<std::uint64_t> ReadInBase(NumberBase base, std::u16string_view text,
                                        std::u16string_view thousandSeparator);

struct NumberBaseTexts {
  std::u16string decimal;      // unsigned
  std::u16string hexadecimal;  // upper case, no prefix
  std::u16string octal;
  std::u16string binary;       // four digits for each hexadecimal digit
  bool operator==(const NumberBaseTexts&) const = default;
};

// The four fields' texts of a value (0 writes "0" and "0000"). Grouped, the decimal text has the locale's thousands
// separators (the number format of results, no fraction digits), the hexadecimal and binary
// texts a space before each group of four digits from the right, the octal text before each
// group of three.
NumberBaseTexts NumberBaseTextsOf(std::uint64_t value, bool groupDigits, const platform::LocaleNumberValues& locale);

// The most characters a field of the base takes: the longest number typed without separators
// (20 in decimal, for -9223372036854775808 and 18446744073709551615; 16 hexadecimal, 22 octal
// and 64 binary digits) or, grouped, the longest text the screen writes there (2^64 - 1 with
// its separators), so that a grouped text copied out of a field pastes back whole.
int NumberBaseFieldLimit(NumberBase base, bool groupDigits, const platform::LocaleNumberValues& locale);

// Convert: the source field's text read in its base and written in all four. A value beyond 64
// bits refuses the source field with "The number is too large."; an empty or non-digit text
// converts to 0.
Outcome<NumberBaseTexts, NumberBase> ConvertNumberBase(NumberBase source, std::u16string_view text, bool groupDigits,
                                                       const platform::LocaleNumberValues& locale);

}  // namespace mx::calc
