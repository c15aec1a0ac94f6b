#include "calc/logic/Tip.h"

#include <cmath>

#include "calc/logic/ResultText.h"

namespace mx::calc {

Outcome<TipAmounts, TipField> CalculateTip(const TipInput& input) {
  const double a = input.amountAfterTax;
  if (!std::isfinite(a)) return Refuse(TipField::AmountAfterTax);
  const double p = static_cast<double>(input.percent) / 100;
  double total = 0;
  double tip = 0;
  if (input.tipBeforeTax) {
    const double b = input.amountBeforeTax;
    if (!std::isfinite(b)) return Refuse(TipField::AmountBeforeTax);
    tip = b * p;
    total = a + tip;
  } else {
    total = a * (1 + p);
    tip = a * p;
  }
  const double people = input.people < 1 ? 1 : input.people;
  const double each = total / people;
  if (!std::isfinite(tip)) return Refuse(input.tipBeforeTax ? TipField::AmountBeforeTax : TipField::AmountAfterTax);
  if (!std::isfinite(total)) return Refuse(TipField::AmountAfterTax);
  return TipAmounts{total, tip, each};
}

std::u16string TipMessage(std::u16string_view format, const TipAmounts& amounts) {
  constexpr std::u16string_view kSlot = u"%.02f";
  const double values[] = {amounts.total, amounts.tip, amounts.each};
  std::u16string message;
  std::size_t at = 0;
  for (double value : values) {
    const std::size_t slot = format.find(kSlot, at);
    if (slot == std::u16string_view::npos) break;
    message.append(format.substr(at, slot - at)).append(FixedText(value, 2));
    at = slot + kSlot.size();
  }
  return message.append(format.substr(at));
}

}  // namespace mx::calc
