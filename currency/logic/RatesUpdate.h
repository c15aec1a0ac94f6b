#pragma once

#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesText.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mx::currency {

// The observations service answers for every day of the group: more than a seven-day file.
inline constexpr std::size_t kMostObservationsBytes = 16 << 20;

// The codes, in code order, that have a rate now and none in the rates about to replace them.
using MissingCodes = std::vector<std::u16string>;

struct UpdateOptions {
  std::chrono::milliseconds timeout{30000};  // for each fetch
  // Asked before rates that lack some of the current ones replace them (MissingRatesQuestion
  // says it to a person); true replaces. Without it such rates are kept out.
  std::function<bool(const MissingCodes&)> replaceDespiteMissing;
};

enum class UpdateSource { None, SevenDayFile, ObservationsService };

struct UpdateOutcome {
  bool succeeded = false;
  bool declined = false;   // the new rates lacked some of the current ones and were not wanted
  UpdateSource source = UpdateSource::None;
  platform::DateTime ratesDate{};  // the new rates' date, once succeeded
};

// A downloaded body the user's copy may be replaced with: no larger than the store reads, whole
// (see RatesText::whole), a rates file with a selected column, that column has a real date, and
// the US dollar has a rate above 0.
std::optional<RatesText> AcceptedRates(std::string_view body, const platform::DateTime& now);

// The codes with a rate in `current` that `next` gives none (the base currency aside).
MissingCodes CodesWithoutRate(const RateTable& current, const RateTable& next);

// "The new rates have no rate for N of the currencies you have now (JPY, GBP, ...). Replace
// them?", naming the first five codes.
std::u16string MissingRatesQuestion(std::span<const std::u16string> codes);

// "Update Currency Data": fetches the seven-day file; when that address answers with an HTTP
// error or a body that is not a rates file, fetches the observations service and writes its
// answer as a seven-day file. An accepted file replaces the user's copy atomically and the store
// takes its rates. Every failure (no download service, no connection, a time-out, an HTTP error,
// a body that is too large or no rates file, a failed write) leaves the user's copy byte for
// byte as it was, with no temporary file, and the store as it was. Rates lacking some of the
// store's are written only when options.replaceDespiteMissing says so.
UpdateOutcome UpdateRates(RatesStore& store, const UpdateOptions& options = {});

}  // namespace mx::currency
