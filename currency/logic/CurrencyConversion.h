#pragma once

#include "currency/logic/CodeSelection.h"
#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesStore.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace mx::currency {

using TargetTexts = std::array<std::u16string, kTargets>;

// What a rate field shows: the store's rate or a text of the user's (a saved rate), and whether
// its current text is one the user typed or saved rather than the store's.
class RateField {
 public:
  const std::u16string& ShowRate(double rate);
  const std::u16string& ShowText(std::u16string_view text);
  // The field's current text is the user's: a saved text, or one other than the rate shown.
  bool Typed(std::u16string_view current) const { return !fromStore_ || current != shown_; }

  const std::u16string& shown() const { return shown_; }

 private:
  std::u16string shown_;
  bool fromStore_ = false;
};

// What the screen writes after opening or a recomputation.
struct RateFieldsView {
  std::array<std::u16string, kTargets> rateTexts;  // for rate fields 1 to 4 (only those recomputed change)
  bool anyMissing = false;                          // switch Modify Rates on
};

// The model of the currency screen: its codes and rate fields over the visit's store. Each of
// the screen's actions is one call; the screen reads its controls, calls, and writes the result.
class CurrencyConversion {
 public:
  explicit CurrencyConversion(const RatesStore& store) : store_(store) {}

  // Opening: the codes of MoneySel (a code the field does not hold whole is the default's), and
  // each target's cross rate, or its saved rate text (MoneyAmount) when the store has no rate.
  RateFieldsView Open(std::span<const char16_t> moneySel, const std::array<std::u16string_view, kTargets>& savedRates);

  const SelectionCodes& codes() const { return codes_; }
  // A code the picker returned: 0 the source (every field recomputed), 1 to 4 a target (its field).
  RateFieldsView ChooseCode(int position, std::u16string_view code);
  // Swap with target 1 to 4: the two codes change places and every field is recomputed.
  RateFieldsView Swap(int target);
  // Every field from the store again, typed rates replaced.
  RateFieldsView RecomputeAll();
  // After a download: every field from the new rates, but a rate the user typed or saved (the
  // fields' current texts) stays where the new rates have none for its currency.
  RateFieldsView AfterDownload(const TargetTexts& current);

  // Convert: the amount times each field's rate as it reads, as the result fields show it (in a
  // form that fits them, see FittedMoneyText); an empty rate field has kNoRateText as its result.
  TargetTexts Convert(std::u16string_view amountText, const TargetTexts& rateTexts, bool groupDigits,
                      const FieldFits& fits = {}) const;

  // Closing: MoneySel from the codes (fifteen characters), MoneyAmount from the rate fields.
  void Store(const TargetTexts& rateTexts, std::span<char16_t> moneySel,
             const std::array<std::span<char16_t>, kTargets>& moneyAmount) const;

  const RateField& field(int target) const { return fields_[target - 1]; }

 private:
  bool Recompute(int target);  // false when the store has no rate
  RateFieldsView View(bool anyMissing) const;

  const RatesStore& store_;
  SelectionCodes codes_;
  std::array<RateField, kTargets> fields_;
};

}  // namespace mx::currency
