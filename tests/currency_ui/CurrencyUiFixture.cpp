#include "CurrencyUiFixture.h"

#include "TestEnvironment.h"

#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

#include <atomic>
#include <unistd.h>

namespace mx::test {

std::string DataFile(std::string_view name) {
  return FileText(std::filesystem::path(MX_SOURCE_DIR) / "data" / std::string(name));
}

std::string RatesFileOf14April2014() {
  return FileText(std::filesystem::path(MX_SOURCE_DIR) / "tests" / "currency" / "fixtures" / "boc-fx-seven-day-2014-04-14.csv");
}

void CurrencyUiTest::SetUp() {
  static std::atomic<int> counter{0};
  root_ = TemporaryHome() / ("currency-ui-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(root_);
  WriteFile(ProgramFolder() / "exchange_eng.csv", RatesFileOf14April2014());
  for (const char* name : {"CurrencyCode.dat", "Euro.dat"}) WriteFile(ProgramFolder() / name, DataFile(name));
  std::filesystem::create_directories(root_ / "data");
  ScreenTest::SetUp();
  UseFolders();
}

void CurrencyUiTest::TearDown() {
  ScreenTest::TearDown();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void CurrencyUiTest::MakeCurrencyDriver(ScreenDriver::Options options) {
  MakeDriver(options);
  UseFolders();
}

void CurrencyUiTest::UseFolders() {
  driver().folders.programFolder = ProgramFolder();
  driver().folders.applicationData = root_ / "data";
  LoadSettings();
}

std::u16string CurrencyUiTest::StoredText(std::u16string_view subkey, std::u16string_view name) {
  platform::Registry& registry = driver().registry;
  std::u16string path = u"Software\\Mensurix";
  if (!subkey.empty()) path += u"\\" + std::u16string(subkey);
  platform::RegKey key = 0;
  if (!registry.OpenKey(platform::Hive::CurrentUser, path, key)) return u"(no key)";
  const std::optional<std::u16string> value = registry.ReadText(key, name);
  registry.CloseKey(key);
  return value ? *value : u"(no value)";
}

bool CurrencyUiTest::IsMenuChecked(int command) {
  platform::MenuBar* bar = driver().Top().Bar();
  if (!bar || !bar->PreparePopupsTo(command)) {
    ADD_FAILURE() << "No menu command " << command;
    return false;
  }
  return bar->IsCommandChecked(command);
}

std::u16string CurrencyUiTest::MenuText(int command) {
  platform::MenuBar* bar = driver().Top().Bar();
  if (!bar || !bar->PreparePopupsTo(command)) {
    ADD_FAILURE() << "No menu command " << command;
    return {};
  }
  return bar->CommandText(command);
}

}  // namespace mx::test
