#pragma once

// The services the currency logic reaches, rooted in a folder of the test's own: folders
// (application data and the program folder), in-memory hives, and the core's doubles of the
// clock (Tuesday 15 April 2014 10:30) and the English (United States) locale.

#include "CoreDoubles.h"
#include "TestEnvironment.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace mx::test {

// A fresh root folder per test with the services above installed for the test's length.
class CurrencyTest : public testing::Test {
 protected:
  CurrencyTest();
  ~CurrencyTest() override;

  // The user's copy of the rates file and the installed one.
  std::filesystem::path UserCopy() const { return folders.applicationData / "Mensurix" / "exchange_eng.csv"; }
  std::filesystem::path InstalledCopy() const { return folders.programFolder / "exchange_eng.csv"; }
  // Names of the files in the user's folder.
  std::vector<std::string> UserFolderFiles() const;

  std::filesystem::path root;
  FakeFolders folders;
  platform::MemoryRegistry registry;
  FakeClock clock;
  FakeLocale locale;

 private:
  platform::ScopedCoreServices services_;
};

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// The rates file delivered with the program.
std::string InstalledRatesFile();
// The bank's seven-day file of 14 April 2014, byte for byte (fixtures/boc-fx-seven-day-2014-04-14.csv):
// a real file whose rates the tests know.
std::string RatesFileOf14April2014();
// A file of tests/currency/fixtures.
std::string Fixture(const std::string& name);
// Replaces the first occurrence of `from`, which must be there.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace mx::test
