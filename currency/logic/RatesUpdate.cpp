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

constexpr std::size_t kMostNamedCodes = 5;

// The server answered, but not with a rates file: the seven-day file is gone or moved.
bool AnsweredWithoutRates(DownloadOutcome outcome) {
  return outcome == DownloadOutcome::Fetched || outcome == DownloadOutcome::HttpError ||
         outcome == DownloadOutcome::TooLarge;
}

UpdateOutcome Failed() { return {.succeeded = false}; }

UpdateOutcome Declined() {
  UpdateOutcome outcome;
  outcome.declined = true;
  return outcome;
}

}  // namespace

std::optional<RatesText> AcceptedRates(std::string_view body, const platform::DateTime& now) {
  if (body.empty() || body.size() > kMostRatesFileBytes) return std::nullopt;
  RatesText parsed = ParseRatesText(body, now);
  const auto usDollar = parsed.rates.find(std::u16string_view(u"USD"));
  if (!parsed.whole || parsed.selectedColumn == 0 || !parsed.dated || usDollar == parsed.rates.end() ||
      !(usDollar->second > 0))
    return std::nullopt;
  return parsed;
}

MissingCodes CodesWithoutRate(const RateTable& current, const RateTable& next) {
  MissingCodes missing;
  for (const auto& [code, rate] : current) {
    if (code == kBaseCurrency || !(rate > 0)) continue;
    const auto found = next.find(code);
    if (found == next.end() || !(found->second > 0)) missing.push_back(code);
  }
  return missing;
}

std::u16string MissingRatesQuestion(std::span<const std::u16string> codes) {
  std::u16string list;
  for (std::size_t i = 0; i < codes.size() && i < kMostNamedCodes; ++i) list += (i ? u", " : u"") + codes[i];
  if (codes.size() > kMostNamedCodes) list += u", ...";
  const std::string count = std::to_string(codes.size());
  return u"The new rates have no rate for " + std::u16string(count.begin(), count.end()) +
         u" of the currencies you have now (" + list + u"). Replace them?";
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
  if (const MissingCodes missing = CodesWithoutRate(store.Rates(), accepted->rates);
      !missing.empty() && !(options.replaceDespiteMissing && options.replaceDespiteMissing(missing)))
    return Declined();

  std::error_code ignored;
  std::filesystem::create_directories(store.path().parent_path(), ignored);
  if (!platform::ReplaceFileAtomically(store.path(), file)) return Failed();
  store.Adopt(std::move(*accepted));
  return {.succeeded = true, .source = source, .ratesDate = store.Date()};
}

}  // namespace mx::currency
