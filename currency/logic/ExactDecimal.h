#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers held exactly, for money whose rounding the law fixes (the euro's conversions).
namespace mx::currency {

// digits × 10^exponent, with its sign; digits are decimal characters, most significant first,
// without leading zeros ("" is zero).
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The whole of `text` as a plain decimal number: optional sign, digits with an optional "." and
// fraction, an optional exponent; nothing for any other text or for an exponent beyond ±100000.
std::optional<ExactDecimal> ReadExactDecimal(std::string_view text);

// amount × times ÷ by, rounded to the cent with halves away from zero, as "%.2f" writes it
// ("-977.92"; a result that rounds to zero is "0.00"). `times` and `by` have at most nine digits
// and `by` is not zero.
std::string CentsText(const ExactDecimal& amount, const ExactDecimal& times, const ExactDecimal& by);

// A fixed-point text ("-1096999999999.90") in scientific notation with `significant` digits
// (at least 1), rounded half up, trailing zeros of the fraction dropped: "-1.097E+12".
std::string ScientificText(std::string_view fixed, int significant);

}  // namespace mx::currency
