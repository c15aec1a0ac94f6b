#pragma once

#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesText.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mx::currency {

// The observations service answers for every day of the group: more than a seven-day file.
inline constexpr std::size_t kMostObservationsBytes = 16 << 20;

struct UpdateOptions {
  std::chrono::milliseconds timeout{30000};  // for each fetch
};

enum class UpdateSource { None, SevenDayFile, ObservationsService };

struct UpdateOutcome {
  bool succeeded = false;
  UpdateSource source = UpdateSource::None;
  platform::DateTime ratesDate{};  // the new rates' date, once succeeded
};

// A downloaded body the user's copy may be replaced with: it parses as a rates file with a
// selected column, that column has a real date, and the US dollar has a rate above 0.
std::optional<RatesText> AcceptedRates(std::string_view body, const platform::DateTime& now);

// "Update Currency Data": fetches the seven-day file; when that address answers with an HTTP
// error or a body that is not a rates file, fetches the observations service and writes its
// answer as a seven-day file. An accepted file replaces the user's copy atomically and the store
// takes its rates. Every failure (no download service, no connection, a time-out, an HTTP error,
// a body that is too large or no rates file, a failed write) leaves the user's copy byte for
// byte as it was, with no temporary file, and the store as it was.
UpdateOutcome UpdateRates(RatesStore& store, const UpdateOptions& options = {});

}  // namespace mx::currency
