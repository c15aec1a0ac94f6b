/*
 * Points environment variables at a temporary home and checks the paths computed from them, then
 * compares the program folder with the link the kernel keeps for the running process.
 */
#include "platform/core/XdgFolders.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace mx::platform {
namespace {

namespace fs = std::filesystem;

using test::ScopedVariable;

TEST(FoldersTest, ApplicationDataIsTheXdgDataHomeCreatedOnRequest) {
  test::ResetUserFolders();
  const fs::path data = test::TemporaryHome() / "elsewhere" / "share";
  ScopedVariable variable("XDG_DATA_HOME", data.c_str());
  XdgFolders folders;
  EXPECT_EQ(folders.ApplicationData(false), data);
  EXPECT_FALSE(fs::exists(data));
  EXPECT_EQ(folders.ApplicationData(true), data);
  EXPECT_TRUE(fs::is_directory(data));
}

TEST(FoldersTest, UnsetOrRelativeVariablesFallBackToTheHomeFolder) {
  const fs::path home = test::TemporaryHome();
  // The XDG specification has relative paths ignored, so all three values must act alike; null
  // stands for an unset variable.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/share"}) {
    ScopedVariable data("XDG_DATA_HOME", value);
    ScopedVariable config("XDG_CONFIG_HOME", value);
    EXPECT_EQ(UserDataHome(), home / ".local" / "share");
    EXPECT_EQ(UserConfigHome(), home / ".config");
  }
}

TEST(FoldersTest, ProgramFolderHoldsTheRunningExecutable) {
  XdgFolders folders;
  char path[4096] = {};
  // readlink writes no terminator; the zeroed buffer and the byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", path, sizeof path - 1), 0);
  EXPECT_EQ(folders.ProgramFolder(), fs::path(path).parent_path());
  EXPECT_TRUE(fs::exists(folders.ProgramFolder() / fs::path(path).filename()));
}

}  // namespace
}  // namespace mx::platform
