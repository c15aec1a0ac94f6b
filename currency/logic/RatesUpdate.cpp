#include "currency/logic/RatesUpdate.h"

#include "currency/logic/CurrencyAddresses.h"
#include "currency/logic/ObservationsText.h"
#include "platform/core/Downloader.h"
#include "platform/core/FileAccess.h"
#include "platform/core/LocaleInfo.h"
#include "platform/core/Services.h"

#include <system_error>

namespace mx::currency {
namespace {

using platform::DownloadOutcome;

// The server answered, but not with a rates file: the seven-day file is gone or moved.
bool AnsweredWithoutRates(DownloadOutcome outcome) {
  return outcome == DownloadOutcome::Fetched || outcome == DownloadOutcome::HttpError ||
         outcome == DownloadOutcome::TooLarge;
}

UpdateOutcome Failed() { return {.succeeded = false}; }

}  // namespace

std::optional<RatesText> AcceptedRates(std::string_view body, const platform::DateTime& now) {
  if (body.empty()) return std::nullopt;
  RatesText parsed = ParseRatesText(body, now);
  const auto usDollar = parsed.rates.find(std::u16string_view(u"USD"));
  if (parsed.selectedColumn == 0 || !parsed.dated || usDollar == parsed.rates.end() || !(usDollar->second > 0))
    return std::nullopt;
  return parsed;
}

UpdateOutcome UpdateRates(RatesStore& store, const UpdateOptions& options) {
  platform::Downloader* downloader = platform::Core().downloader;
  if (!downloader || store.path().empty()) return Failed();
  const platform::DateTime now = platform::LocalNow();

  std::string file;
  std::optional<RatesText> accepted;
  UpdateSource source = UpdateSource::SevenDayFile;
  platform::DownloadResult sevenDay = downloader->Fetch(
      {.address = CurrencyAddress(Address::SevenDayFile), .maxBytes = kMostRatesFileBytes, .timeout = options.timeout});
  if (sevenDay.outcome == DownloadOutcome::Fetched) {
    accepted = AcceptedRates(sevenDay.body, now);
    if (accepted) file = std::move(sevenDay.body);
  }
  if (!accepted && AnsweredWithoutRates(sevenDay.outcome)) {
    source = UpdateSource::ObservationsService;
    const platform::DownloadResult observations =
        downloader->Fetch({.address = CurrencyAddress(Address::ObservationsService),
                           .maxBytes = kMostObservationsBytes, .timeout = options.timeout});
    if (observations.outcome == DownloadOutcome::Fetched) {
      if (std::optional<std::string> converted = SevenDayTextOfObservations(observations.body)) {
        accepted = AcceptedRates(*converted, now);
        if (accepted) file = std::move(*converted);
      }
    }
  }
  if (!accepted) return Failed();

  std::error_code ignored;
  std::filesystem::create_directories(store.path().parent_path(), ignored);
  if (!platform::ReplaceFileAtomically(store.path(), file)) return Failed();
  store.Adopt(std::move(*accepted));
  return {.succeeded = true, .source = source, .ratesDate = store.Date()};
}

}  // namespace mx::currency
