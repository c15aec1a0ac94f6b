#pragma once

#include "currency/logic/CodeSelection.h"
#include "currency/logic/RatesStore.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace mx::currency {

using TargetTexts = std::array<std::u16string, kTargets>;

// What a rate field shows, and the rate Convert takes from it. A field showing the store's cross
// rate converts with the exact rate, not with the six decimals it shows (which lose up to 1% on
// small rates), until the user edits it; a typed or saved text converts as it reads.
class RateField {
 public:
  // The store's rate, shown with six decimals.
  const std::u16string& ShowRate(double rate);
  // A text of the user's (a saved rate).
  const std::u16string& ShowText(std::u16string_view text);
  // The rate for the field's current text; a text other than the one shown marks the field
  // edited for as long as it shows that text.
  double RateFor(std::u16string_view current);

  const std::u16string& shown() const { return shown_; }
  bool edited() const { return edited_; }
  bool exact() const { return hasExact_; }

 private:
  std::u16string shown_;
  double exactRate_ = 0;
  bool hasExact_ = false;
  bool edited_ = false;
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
  // After a download: every field from the store again, typed rates replaced.
  RateFieldsView RecomputeAll();

  // Convert: the amount times each field's rate (see RateField), as the result fields show it;
  // an empty rate field has kNoRateText as its result.
  TargetTexts Convert(std::u16string_view amountText, const TargetTexts& rateTexts, bool groupDigits);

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
