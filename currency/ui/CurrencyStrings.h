#pragma once

// The currency screens' strings (the prefixes of the Tools menu's items), and the messages of the
// rates store and the rate download.

#include "currency/ui/CurrencyScreenIds.h"
#include "currency/ui/RatesMessageIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kCurrencyStrings[] = {
    {currency::CurrencyScreenIds::kStringCopy, u"Copy "},
    {kStringRatesMissing, u"The currency exchange rate file does not exist. Please download the latest version from"},
    {kStringDownloadConfirm, u"Download is about to begin. Please make sure an Internet connection is connected and ready."},
    {kStringDownloadDone, u"Rate File(%s) has been successfully downloaded."},
    {kStringDownloadFailed, u"Rate File download has failed!"},
    {kStringRatesUnreadable, u"Unable to load the rate file. Please install the latest version of Mensurix."},
    {currency::CurrencyScreenIds::kStringSwap, u"Swap "},
    {currency::CurrencyScreenIds::kStringSpokenAmount, u" amount"},
    {currency::CurrencyScreenIds::kStringSpokenRate, u" rate"},
};
static_assert(detail::SortedById<StringEntry>(kCurrencyStrings));

}  // namespace mx::res
