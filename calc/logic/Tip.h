#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/logic/Outcome.h"

// The tip calculator: the total to pay, the tip and each person's share of a bill.
namespace mx::calc {

enum class TipField { AmountBeforeTax, AmountAfterTax };

struct TipInput {
  double amountAfterTax = 0;   // A
  double amountBeforeTax = 0;  // B, used only when the tip is taken before tax
  std::int32_t percent = 0;    // whole numbers, as ReadWholeNumber reads the combos' fields
  std::int32_t people = 1;
  bool tipBeforeTax = false;   // the TipBeforeTax setting
};

struct TipAmounts {
  double total;
  double tip;
  double each;
};

// With p = percent ÷ 100 (a division of doubles): before tax, tip = B × p and total = A + tip;
// otherwise total = A × (1 + p) and tip = A × p; each = total ÷ people, a party below 1 counting
// as 1. Zero and negative amounts and percentages are used as typed. An amount in use that is
// not finite refuses its field, and so does a tip that is not finite (the field of the amount
// it was taken on) or a total that is not (the after-tax amount's field).
Outcome<TipAmounts, TipField> CalculateTip(const TipInput& input);

// The message of string 29 ("Total to pay: %.02f\r\nTip amount: %.02f\r\nAmount per person:
// %.02f"): each "%.02f" of the format in turn takes the total, the tip and the share, negative
// ones with their minus.
std::u16string TipMessage(std::u16string_view format, const TipAmounts& amounts);

}  // namespace mx::calc
