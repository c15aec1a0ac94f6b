#include "currency/logic/CurrencyConversion.h"

#include "currency/logic/MoneyText.h"

#include <utility>

namespace mx::currency {

const std::u16string& RateField::ShowRate(double rate) {
  shown_ = RateText(rate);
  fromStore_ = true;
  return shown_;
}

const std::u16string& RateField::ShowText(std::u16string_view text) {
  shown_ = text;
  fromStore_ = false;
  return shown_;
}

RateFieldsView CurrencyConversion::Open(std::span<const char16_t> moneySel,
                                        const std::array<std::u16string_view, kTargets>& savedRates) {
  codes_ = ReadSelection(moneySel, kMoneySelDefault);
  bool anyMissing = false;
  for (int target = 1; target <= kTargets; ++target) {
    if (!Recompute(target)) {
      fields_[target - 1].ShowText(savedRates[target - 1]);
      anyMissing = true;
    }
  }
  return View(anyMissing);
}

RateFieldsView CurrencyConversion::ChooseCode(int position, std::u16string_view code) {
  if (position < 0 || position > kTargets) return View(false);
  codes_[position] = code;
  if (position == 0) return RecomputeAll();
  return View(!Recompute(position));
}

RateFieldsView CurrencyConversion::Swap(int target) {
  if (target < 1 || target > kTargets) return View(false);
  std::swap(codes_[0], codes_[target]);
  return RecomputeAll();
}

RateFieldsView CurrencyConversion::RecomputeAll() {
  bool anyMissing = false;
  for (int target = 1; target <= kTargets; ++target) anyMissing |= !Recompute(target);
  return View(anyMissing);
}

RateFieldsView CurrencyConversion::AfterDownload(const TargetTexts& current) {
  bool anyMissing = false;
  for (int target = 1; target <= kTargets; ++target) {
    RateField& field = fields_[target - 1];
    const bool typed = field.Typed(current[target - 1]);
    if (!Recompute(target)) {
      anyMissing = true;
      if (typed) field.ShowText(current[target - 1]);
    }
  }
  return View(anyMissing);
}

bool CurrencyConversion::Recompute(int target) {
  const double rate = store_.CrossRate(codes_[0], codes_[target]);
  fields_[target - 1].ShowRate(rate);
  return rate != 0.0;
}

RateFieldsView CurrencyConversion::View(bool anyMissing) const {
  RateFieldsView view;
  for (int i = 0; i < kTargets; ++i) view.rateTexts[i] = fields_[i].shown();
  view.anyMissing = anyMissing;
  return view;
}

TargetTexts CurrencyConversion::Convert(std::u16string_view amountText, const TargetTexts& rateTexts, bool groupDigits,
                                       const FieldFits& fits) const {
  const double amount = ReadMoneyField(amountText);
  TargetTexts results;
  for (int i = 0; i < kTargets; ++i) {
    // A currency without a rate has no result either, rather than an amount of 0.00.
    results[i] = rateTexts[i].empty() ? std::u16string(kNoRateText)
                                      : FittedMoneyText(amount * ReadMoneyField(rateTexts[i]), groupDigits, i + 1, fits);
  }
  return results;
}

void CurrencyConversion::Store(const TargetTexts& rateTexts, std::span<char16_t> moneySel,
                               const std::array<std::span<char16_t>, kTargets>& moneyAmount) const {
  StoreSelection(codes_, kMoneySelDefault, moneySel);
  for (int i = 0; i < kTargets; ++i) StoreFieldText(rateTexts[i], moneyAmount[i]);
}

}  // namespace mx::currency
