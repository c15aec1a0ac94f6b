#pragma once

// Doubles of the core's services that need no Qt: the folders, the user's locale and the clock.
// The screen driver installs them for screen tests; logic tests install them themselves.

#include "platform/core/Calendar.h"
#include "platform/core/Folders.h"
#include "platform/core/LocaleInfo.h"

#include <filesystem>
#include <string>

namespace mx::test {

class FakeFolders : public platform::Folders {
 public:
  std::filesystem::path ApplicationData(bool create) override;
  std::filesystem::path ProgramFolder() override { return programFolder; }
  std::filesystem::path programFolder;
  std::filesystem::path applicationData;
};

// The user's number conventions, "." and "," grouped by three unless a test says otherwise, and
// the English (United States) long date ("Monday, April 14, 2014"), so that screen tests do not
// follow the locale of the machine they run on.
class FakeLocale : public platform::LocaleInfo {
 public:
  platform::LocaleNumberValues UserNumberValues() override { return values; }
  std::u16string LongDate(const platform::DateTime& date) override { return platform::EnglishLongDate(date); }
  platform::LocaleNumberValues values;
};

// A clock standing still at a time the test sets: Tuesday 15 April 2014, 10:30 unless it says
// otherwise.
class FakeClock : public platform::Clock {
 public:
  platform::DateTime LocalNow() override { return now; }
  platform::DateTime now{2014, 4, 2, 15, 10, 30, 0, 0};
};

}  // namespace mx::test
