#pragma once

// What a command reads as the window does: the user's settings hives, folders and number
// conventions. Nothing here writes the settings.

#include "platform/core/Calendar.h"
#include "platform/core/LibraryDownloader.h"
#include "platform/core/LocaleInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/core/TreeRegistry.h"
#include "platform/core/XdgFolders.h"

#include <vector>

namespace mx::cli {

// The number conventions of the process's locale (LC_NUMERIC, LC_ALL, LANG), as the window reads
// them from the same variables; the C locale writes numbers as the window's does, with "," in
// groups of three.
class ShellLocaleInfo final : public platform::LocaleInfo {
 public:
  ShellLocaleInfo();
  platform::LocaleNumberValues UserNumberValues() override { return values_; }
  std::u16string LongDate(const platform::DateTime& date) override { return platform::EnglishLongDate(date); }

 private:
  platform::LocaleNumberValues values_;
};

// The user's hives as they lie on disk, read once and never written: what reading the settings
// makes (their keys, when a first run has none) stays in memory, and a file that is no hive reads
// as an empty one, left where it is for the window to deal with.
class StoredHives final : public platform::TreeRegistry {
 protected:
  void Refresh(platform::Hive hive) override;
  bool Persist(platform::Hive, const std::vector<platform::RegChange>&) override { return true; }

 private:
  bool userRead_ = false;
  bool machineRead_ = false;
};

// Installed for a command's run, with the settings record read from the user's hive.
class CommandServices {
 public:
  CommandServices();

 private:
  StoredHives registry_;
  platform::XdgFolders folders_;
  ShellLocaleInfo locale_;
  platform::SystemClock clock_;
  platform::LibraryDownloader downloader_;  // loaded by the first fetch, as the window's
  platform::ScopedCoreServices installed_;
};

}  // namespace mx::cli
