#include "CurrencyTestServices.h"

#include "TestEnvironment.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace mx::test {
namespace {

std::filesystem::path NewRoot() {
  static std::atomic<int> counter{0};
  const std::filesystem::path path = TemporaryHome() / ("currency-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path / "program");
  return path;
}

}  // namespace

CurrencyTest::CurrencyTest()
    : root(NewRoot()),
      folders([this] {
        FakeFolders f;
        f.applicationData = root / "data";
        f.programFolder = root / "program";
        return f;
      }()),
      services_({.registry = &registry, .folders = &folders, .locale = &locale, .clock = &clock}) {}

CurrencyTest::~CurrencyTest() {
  std::error_code ignored;
  std::filesystem::permissions(folders.applicationData / "Mensurix", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root, ignored);
}

std::vector<std::string> CurrencyTest::UserFolderFiles() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folders.applicationData / "Mensurix", error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string InstalledRatesFile() { return FileText(std::filesystem::path(MX_SOURCE_DIR) / "data" / "exchange_eng.csv"); }

std::string Fixture(const std::string& name) {
  return FileText(std::filesystem::path(MX_SOURCE_DIR) / "tests" / "currency" / "fixtures" / name);
}

std::string RatesFileOf14April2014() { return Fixture("boc-fx-seven-day-2014-04-14.csv"); }

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace mx::test
