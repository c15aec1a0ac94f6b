#pragma once

// The currency screens' dialog templates: the currency and euro screens' 106 and the rates
// information screen's 109. The currency picker shows the references' list of codes (107).

#include "screenparts/KeypadIds.h"
#include "currency/ui/CurrencyScreenIds.h"
#include "currency/ui/RatesInfoIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

#include <array>

namespace mx::res {

namespace currency_dialogs {
using currency::CurrencyScreenIds;
using currency::RatesInfoIds;
using S = CurrencyScreenIds;

// Each target's row: its code button, its rate field and its result field.
inline constexpr ControlTemplate kCurrencyControls[] = {
    {S::kFromLabel, ControlKind::Label, 2, 2, 56, 8, u"From Currency:"},
    {S::kSourceButton, ControlKind::PushButton, 2, 12, 29, 12, u""},
    {S::kAmountField, ControlKind::Edit, 35, 12, 122, 12, u"", kEditFieldStyle},
    {S::kToLabel, ControlKind::Label, 2, 27, 54, 8, u"To Currencies:"},
    {S::kRatesAge, ControlKind::Label, 58, 27, 99, 8, u"", kAlignRight | kNoPrefix},
    {S::TargetButton(1), ControlKind::PushButton, 2, 38, 29, 12, u""},
    {S::RateField(1), ControlKind::Edit, 33, 38, 49, 12, u"", kEditFieldStyle},
    {S::ResultField(1), ControlKind::Edit, 84, 38, 73, 12, u"", kEditFieldStyle | kReadOnly},
    {S::TargetButton(2), ControlKind::PushButton, 2, 52, 29, 12, u""},
    {S::RateField(2), ControlKind::Edit, 33, 52, 49, 12, u"", kEditFieldStyle},
    {S::ResultField(2), ControlKind::Edit, 84, 52, 73, 12, u"", kEditFieldStyle | kReadOnly},
    {S::TargetButton(3), ControlKind::PushButton, 2, 66, 29, 12, u""},
    {S::RateField(3), ControlKind::Edit, 33, 66, 49, 12, u"", kEditFieldStyle},
    {S::ResultField(3), ControlKind::Edit, 84, 66, 73, 12, u"", kEditFieldStyle | kReadOnly},
    {S::TargetButton(4), ControlKind::PushButton, 2, 80, 29, 12, u""},
    {S::RateField(4), ControlKind::Edit, 33, 80, 49, 12, u"", kEditFieldStyle},
    {S::ResultField(4), ControlKind::Edit, 84, 80, 73, 12, u"", kEditFieldStyle | kReadOnly},
    // The keypad, without a minus key.
    {kKeyDigit0 + 7, ControlKind::OwnerDrawButton, 2, 95, 17, 16, u"7"},
    {kKeyDigit0 + 8, ControlKind::OwnerDrawButton, 20, 95, 17, 16, u"8"},
    {kKeyDigit0 + 9, ControlKind::OwnerDrawButton, 38, 95, 17, 16, u"9"},
    {kKeyDigit0 + 4, ControlKind::OwnerDrawButton, 2, 111, 17, 16, u"4"},
    {kKeyDigit0 + 5, ControlKind::OwnerDrawButton, 20, 111, 17, 16, u"5"},
    {kKeyDigit0 + 6, ControlKind::OwnerDrawButton, 38, 111, 17, 16, u"6"},
    {kKeyDigit0 + 1, ControlKind::OwnerDrawButton, 2, 127, 17, 16, u"1"},
    {kKeyDigit0 + 2, ControlKind::OwnerDrawButton, 20, 127, 17, 16, u"2"},
    {kKeyDigit0 + 3, ControlKind::OwnerDrawButton, 38, 127, 17, 16, u"3"},
    {kKeyBackspace, ControlKind::OwnerDrawButton, 58, 127, 28, 16, u"<-"},
    {kKeyDigit0, ControlKind::OwnerDrawButton, 20, 143, 17, 16, u"0"},
    {kKeyPoint, ControlKind::OwnerDrawButton, 38, 143, 17, 16, u"."},
    {kKeyClear, ControlKind::OwnerDrawButton, 58, 143, 28, 16, u"C"},
};

inline constexpr ControlTemplate kRatesInfoControls[] = {
    {-1, ControlKind::Label, 2, 2, 48, 8, u"Last updated:"},
    {RatesInfoIds::kDate, ControlKind::Label, 2, 12, 155, 8, u"<>"},
    {-1, ControlKind::Label, 2, 29, 155, 36,
     u"Exchange rates are nominal quotations — neither buying nor selling rates — and are intended for "
     u"reference purpose. Rates available from financial institutions will differ."},
    {-1, ControlKind::Label, 2, 69, 28, 8, u"Source:"},
    {RatesInfoIds::kSource, ControlKind::Label, 33, 69, 72, 8, u"Bank of Canada"},
};

}  // namespace currency_dialogs

inline constexpr DialogTemplate kCurrencyDialogs[] = {
    {currency::CurrencyScreenIds::kDialog, u"Mensurix", kTahoma, 8, 160, 161, currency_dialogs::kCurrencyControls},
    {currency::RatesInfoIds::kDialog, u"About Currency Rates", kTahoma, 8, 160, 113,
     currency_dialogs::kRatesInfoControls},
};
static_assert(detail::SortedById<DialogTemplate>(kCurrencyDialogs));

}  // namespace mx::res
