#pragma once

// The currency screen: an amount of the source currency converted into four targets at once,
// each with its code button, its rate field (the cross rate from the source, or a rate of the
// user's in Modify Rates) and its result. The rates come from the user's copy of the rates file,
// loaded as the screen opens; "Update Currency Data" downloads new ones. The codes and the rate
// texts are stored (MoneySel, MoneyAmount) whenever the screen ends after a successful load.

#include "currency/logic/CurrencyConversion.h"
#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesWeek.h"
#include "currency/ui/MoneyScreen.h"

#include <vector>

namespace mx::currency {

class CurrencyScreen : public MoneyScreen {
 public:
  static inline const QColor kStaleText{176, 0, 0};

  CurrencyScreen();

  bool IsLoaded() const { return loaded_; }
  // Modify Rates: the rate fields take typing.
  bool ModifyingRates() const { return editable_; }
  const RatesStore& Store() const { return store_; }
  // The age line warns: the rates are more than a week old.
  bool RatesStale() const { return stale_; }
  // The weeks of the four targets' codes, for the rates information screen.
  std::vector<RatesWeek> TargetWeeks() const;

  MX_MESSAGE_MAP(CurrencyScreen, MoneyScreen)

  void OnInitDialog(platform::Message& m);
  void OnMenuPopup(platform::Message& m);
  void OnConvert();
  void OnSwap(int id);
  void OnCopy(int id);
  void OnPaste();
  void OnModifyRates();
  void OnAboutData();
  void OnUpdate();
  void OnAddFavourite();
  void OnRemoveFavourite();
  void OnRateEdited(platform::Message& m);
  void OnAgeColors(platform::Message& m);

 protected:
  void CodeChosen(int position, std::u16string_view code) override;
  void Ending(int result) override;

 private:
  // Writes the rate fields of the view (only that target's when given) and switches Modify
  // Rates on when a rate is missing.
  void ShowRates(const RateFieldsView& view, int onlyTarget = 0);
  void SetModifyRates(bool on);
  TargetTexts RateTexts() const;
  // The age line of the rates in use, as of the clock's today.
  void ShowAge();
  // A rate field showing a rate of the user's is marked.
  void MarkTyped(int target);

  RatesStore store_;
  CurrencyConversion conversion_{store_};
  bool loaded_ = false;
  bool editable_ = false;
  bool updating_ = false;
  bool stale_ = false;  // the age line is a warning
};

// Runs the currency screen from the home screen.
void OpenCurrencyScreen();

}  // namespace mx::currency
