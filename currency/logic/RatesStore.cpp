#include "currency/logic/RatesStore.h"

#include "currency/logic/CurrencyAddresses.h"
#include "platform/core/FileAccess.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"

#include <cmath>
#include <sys/stat.h>
#include <system_error>

namespace mx::currency {
namespace {

constexpr char kUserFolder[] = "Mensurix";

// 12 May 2011 23:59:00.000, taken as a UTC instant: copies written by that release are older.
constexpr std::int64_t kReleaseFileSeconds = platform::DaysFromCivil(2011, 5, 12) * 86400 + 23 * 3600 + 59 * 60;

bool WrittenByOldRelease(const struct stat& status) {
  return status.st_mtim.tv_sec < kReleaseFileSeconds ||
         (status.st_mtim.tv_sec == kReleaseFileSeconds && status.st_mtim.tv_nsec == 0);
}

}  // namespace

// Without a known folder there is no path: a relative one would be read and written wherever
// the program was started.
std::filesystem::path UserRatesPath(bool createFolder) {
  platform::Folders* folders = platform::Core().folders;
  const std::filesystem::path data = folders ? folders->ApplicationData(createFolder) : std::filesystem::path();
  if (data.empty()) return {};
  return data / kUserFolder / kRatesFileName;
}

RatesStore::RatesStore() : path_(UserRatesPath(true)), date_(platform::LocalNow()) {}

std::filesystem::path RatesStore::InstalledPath() {
  platform::Folders* folders = platform::Core().folders;
  const std::filesystem::path program = folders ? folders->ProgramFolder() : std::filesystem::path();
  return program.empty() ? std::filesystem::path() : program / kRatesFileName;
}

bool RatesStore::RefreshNeeded() const {
  struct stat status {};
  return !(stat(path_.c_str(), &status) == 0 && !WrittenByOldRelease(status) && status.st_size > 0);
}

void RatesStore::Refresh() {
  if (!RefreshNeeded()) return;
  std::error_code ignored;
  std::filesystem::create_directories(UserRatesPath(true).parent_path(), ignored);
  platform::CopyFileAtomically(InstalledPath(), path_, kMostRatesFileBytes);
}

bool RatesStore::UserCopyExists() const {
  struct stat status {};
  return !path_.empty() && stat(path_.c_str(), &status) == 0;
}

bool RatesStore::Parse() { return ParseFile(path_); }

bool RatesStore::ParseFile(const std::filesystem::path& path) {
  rates_.clear();
  weeks_.clear();
  const platform::FileBytes file = platform::ReadRegularFile(path, kMostRatesFileBytes);
  if (file.outcome != platform::ReadOutcome::Read || file.bytes.empty()) return false;
  Adopt(ParseRatesText(file.bytes, platform::LocalNow()));
  return true;
}

RatesLoad RatesStore::Load() {
  if (!UserCopyExists()) return RatesLoad::Missing;
  return Parse() ? RatesLoad::Loaded : RatesLoad::Unreadable;
}

RatesLoad RatesStore::LoadAsRefreshed() {
  if (!RefreshNeeded()) return Load();
  const std::filesystem::path installed = InstalledPath();
  std::error_code error;
  if (installed.empty() || !std::filesystem::exists(installed, error)) return RatesLoad::Missing;
  return ParseFile(installed) ? RatesLoad::Loaded : RatesLoad::Unreadable;
}

void RatesStore::Adopt(RatesText parsed) {
  rates_ = std::move(parsed.rates);
  weeks_ = std::move(parsed.weeks);
  date_ = parsed.date;
}

double RatesStore::Rate(std::u16string_view code) const {
  const auto found = rates_.find(code);
  return found == rates_.end() ? 0.0 : found->second;
}

std::array<double, kRateColumns> RatesStore::Week(std::u16string_view code) const {
  const auto found = weeks_.find(code);
  return found == weeks_.end() ? std::array<double, kRateColumns>{} : found->second;
}

double RatesStore::CrossRate(std::u16string_view from, std::u16string_view to) const {
  const double target = Rate(to);
  const double source = Rate(from);
  if (!(target > 0) || !(source > 0)) return 0.0;
  const double cross = 1.0 / target * source;
  return std::isfinite(cross) ? cross : 0.0;
}

}  // namespace mx::currency
