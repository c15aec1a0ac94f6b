#include "currency/ui/RatesMessages.h"

#include "currency/logic/CurrencyAddresses.h"
#include "currency/ui/RatesMessageIds.h"
#include "platform/core/LocaleInfo.h"
#include "platform/core/ResourceTypes.h"

namespace mx::currency {
namespace {

constexpr std::u16string_view kDatePlaceholder = u"%s";

}  // namespace

std::u16string LoadMessage(RatesLoad load) {
  switch (load) {
    case RatesLoad::Loaded: return {};
    case RatesLoad::Missing:
      return std::u16string(res::LoadString(res::kStringRatesMissing)) + u" " + CurrencyAddress(Address::Publisher) + u".";
    case RatesLoad::Unreadable: return std::u16string(res::LoadString(res::kStringRatesUnreadable));
  }
  return {};
}

std::u16string UpdateMessage(const UpdateOutcome& outcome) {
  if (!outcome.succeeded) return std::u16string(res::LoadString(res::kStringDownloadFailed));
  std::u16string text(res::LoadString(res::kStringDownloadDone));
  if (const std::size_t at = text.find(kDatePlaceholder); at != std::u16string::npos)
    text.replace(at, kDatePlaceholder.size(), platform::UserLongDate(outcome.ratesDate));
  return text;
}

}  // namespace mx::currency
