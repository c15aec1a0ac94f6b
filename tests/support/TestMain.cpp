/*
 * Points HOME and the XDG folders at a fresh temporary directory before the tests run, and removes
 * it afterwards. main fills g_home first, since TemporaryHome and ResetUserFolders both read it.
 */
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_home;

}  // namespace

namespace mx::test {

const std::filesystem::path& TemporaryHome() { return g_home; }

// Leaves the run folder below the home untouched; errors are dropped.
void ResetUserFolders() {
  std::error_code ec;
  for (const char* sub : {".config", ".local/share", ".cache"}) {
    std::filesystem::remove_all(g_home / sub, ec);
    std::filesystem::create_directories(g_home / sub, ec);
  }
}

}  // namespace mx::test

int main(int argc, char** argv) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mx-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) return 2;
  g_home = pattern;
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (g_home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (g_home / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (g_home / ".cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (g_home / "run").c_str(), 1);
  std::filesystem::create_directories(g_home / "run");
  std::filesystem::permissions(g_home / "run", std::filesystem::perms::owner_all);
  mx::test::ResetUserFolders();

  testing::InitGoogleMock(&argc, argv);
  int rc = RUN_ALL_TESTS();

  std::error_code ec;
  // With an error code this does not throw, so rc still reports the tests.
  std::filesystem::remove_all(g_home, ec);
  return rc;
}
