#pragma once

#include "currency/logic/RatesText.h"
#include "platform/core/Calendar.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mx::currency {

inline constexpr char kRatesFileName[] = "exchange_eng.csv";
// A rates file larger than this is no rates file; the download's cap is the same.
inline constexpr std::size_t kMostRatesFileBytes = 1 << 20;

// How loading the user's copy went; the screen says why for the two failures.
enum class RatesLoad {
  Loaded,
  Missing,     // message 21: no user's copy, even after the refresh
  Unreadable,  // message 26: not a regular file, too large, unreadable or empty
};

// The rates of one visit to the currency screen, relative to the Canadian dollar, with their date.
// The user's copy of the rates file is the only one parsed, and the one a download replaces.
class RatesStore {
 public:
  // The user's copy lies in the application-data folder (made when missing), in "Mensurix";
  // the date is the local time until a parse gives one.
  RatesStore();

  const std::filesystem::path& path() const { return path_; }
  // The installed copy beside the program.
  static std::filesystem::path InstalledPath();

  // Copies the installed file over the user's copy when that is missing, empty, or last written
  // at or before 12 May 2011 23:59:00.000 UTC (the file of that release); a failing copy is
  // ignored.
  void Refresh();
  bool UserCopyExists() const;
  // Empties the table and reads the user's copy into it (at most 1 MiB, a regular file); false
  // when it cannot be read or is empty, and the table then stays empty.
  bool Parse();
  // The existence test, then Parse.
  RatesLoad Load();
  // What Refresh then Load would give, read without writing anything: the user's copy, or the
  // installed file where Refresh would copy it over the user's copy. The commands read the
  // rates this way.
  RatesLoad LoadAsRefreshed();

  // Takes the rates and date of a text already parsed, the file just written.
  void Adopt(RatesText parsed);

  // The stored rate, 0.0 for a code not in the table.
  double Rate(std::u16string_view code) const;
  // Units of `to` that one unit of `from` buys: 1.0 / rate(to), then times rate(from); 0.0 when
  // either rate is missing or the result is not finite.
  double CrossRate(std::u16string_view from, std::u16string_view to) const;
  const platform::DateTime& Date() const { return date_; }
  const RateTable& Rates() const { return rates_; }
  // The code's seven columns, oldest first; all 0.0 for a code not in the file.
  std::array<double, kRateColumns> Week(std::u16string_view code) const;

 private:
  bool RefreshNeeded() const;
  bool ParseFile(const std::filesystem::path& path);

  std::filesystem::path path_;
  RateTable rates_;
  WeekTable weeks_;
  platform::DateTime date_;
};

// The user's copy of the rates file: application data / "Mensurix" / "exchange_eng.csv".
std::filesystem::path UserRatesPath(bool createFolder);

}  // namespace mx::currency
