#include "cli/CommandServices.h"

#include "cli/Console.h"
#include "platform/core/FileAccess.h"
#include "platform/core/FileRegistry.h"
#include "platform/core/HiveText.h"
#include "shared/settings/SettingsStore.h"

#include <clocale>
#include <string>

namespace mx::cli {

ShellLocaleInfo::ShellLocaleInfo() {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string kept = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "")) return;
  const std::lconv* conventions = std::localeconv();
  const std::string thousands = conventions->thousands_sep ? conventions->thousands_sep : "";
  const std::string decimal = conventions->decimal_point ? conventions->decimal_point : ".";
  const std::string grouping = conventions->grouping ? conventions->grouping : "";
  // Back to C, so that every number the commands read and write keeps "." as its point.
  std::setlocale(LC_NUMERIC, kept.c_str());
  if (thousands.empty() || grouping.empty()) return;
  values_.decimalSeparator = Utf16(decimal);
  values_.thousandSeparator = Utf16(thousands);
  const int first = static_cast<unsigned char>(grouping[0]);
  const int next = grouping.size() > 1 ? static_cast<unsigned char>(grouping[1]) : first;
  values_.grouping = first == next ? Utf16(std::to_string(first) + ";0")
                                   : Utf16(std::to_string(first) + ";" + std::to_string(next) + ";0");
}

void StoredHives::Refresh(platform::Hive hive) {
  bool& read = hive == platform::Hive::CurrentUser ? userRead_ : machineRead_;
  if (read) return;
  read = true;
  const platform::FileBytes file = platform::ReadRegularFile(
      platform::FileRegistry::DefaultFolder() / platform::FileRegistry::HiveFileName(hive), platform::kMaxHiveFileSize);
  if (file.outcome != platform::ReadOutcome::Read) return;
  if (std::optional<platform::RegistryTree> tree = platform::ParseHiveText(file.bytes, hive)) ReplaceTree(hive, *std::move(tree));
}

CommandServices::CommandServices()
    : downloader_(folders_.ProgramFolder() / MX_DOWNLOAD_LIBRARY_NAME),
      installed_({.registry = &registry_,
                  .folders = &folders_,
                  .locale = &locale_,
                  .clock = &clock_,
                  .downloader = &downloader_}) {
  LoadSettings();
}

}  // namespace mx::cli
