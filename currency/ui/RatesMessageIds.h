#pragma once

// The messages the currency screen shows for the rates store and the rate download.

namespace mx::res {

inline constexpr int kStringRatesMissing = 21;        // followed by the publisher's address
inline constexpr int kStringDownloadConfirm = 22;
inline constexpr int kStringDownloadDone = 23;        // "%s": the long date of the new rates
inline constexpr int kStringDownloadFailed = 24;
inline constexpr int kStringRatesUnreadable = 26;

}  // namespace mx::res
