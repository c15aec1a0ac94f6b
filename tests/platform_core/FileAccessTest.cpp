#include "platform/core/FileAccess.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace mx::platform {
namespace {

using mx::test::FileText;

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class FileAccessTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::TemporaryHome() / "files";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(FileAccessTest, ReadsARegularFileWholeAndRefusesWhatIsNotOneOrTooLarge) {
  Put(folder_ / "rates.csv", std::string("a\0b", 3));
  FileBytes read = ReadRegularFile(folder_ / "rates.csv", 3);
  EXPECT_EQ(read.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.bytes, std::string("a\0b", 3));

  EXPECT_EQ(ReadRegularFile(folder_ / "rates.csv", 2).outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(ReadRegularFile(folder_ / "absent", 10).outcome, ReadOutcome::Missing);
  EXPECT_EQ(ReadRegularFile(folder_ / "rates.csv" / "below", 10).outcome, ReadOutcome::Missing);
  EXPECT_EQ(ReadRegularFile(folder_, 10).outcome, ReadOutcome::Unreadable);
  // A FIFO nobody writes to is refused at once instead of waiting for a writer.
  ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadRegularFile(folder_ / "fifo", 10).outcome, ReadOutcome::Unreadable);
}

TEST_F(FileAccessTest, ReplacingKeepsThePermissionsAndLeavesNoTemporaryFile) {
  const fs::path target = folder_ / "exchange_eng.csv";
  ASSERT_TRUE(ReplaceFileAtomically(target, "first"));
  EXPECT_EQ(FileText(target), "first");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(ReplaceFileAtomically(target, "second, longer"));
  EXPECT_EQ(FileText(target), "second, longer");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(folder_), std::set<std::string>{"exchange_eng.csv"});
}

TEST_F(FileAccessTest, AFailedReplacementLeavesTheOldFileAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path target = folder_ / "exchange_eng.csv";
  Put(target, "old rates");
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(ReplaceFileAtomically(target, "new rates"));
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_EQ(FileText(target), "old rates");
  EXPECT_EQ(Names(folder_), std::set<std::string>{"exchange_eng.csv"});
}

TEST_F(FileAccessTest, ReplacingAFolderFailsAndRemovesItsTemporaryFile) {
  fs::create_directories(folder_ / "exchange_eng.csv" / "inside");
  EXPECT_FALSE(ReplaceFileAtomically(folder_ / "exchange_eng.csv", "rates"));
  EXPECT_TRUE(fs::is_directory(folder_ / "exchange_eng.csv" / "inside"));
  EXPECT_EQ(Names(folder_), std::set<std::string>{"exchange_eng.csv"});
}

TEST_F(FileAccessTest, CopiesOnlyARegularFileWithinTheLimit) {
  Put(folder_ / "installed.csv", "installed rates");
  Put(folder_ / "user.csv", "user rates");
  EXPECT_FALSE(CopyFileAtomically(folder_ / "absent.csv", folder_ / "user.csv", 100));
  EXPECT_FALSE(CopyFileAtomically(folder_ / "installed.csv", folder_ / "user.csv", 4));
  EXPECT_EQ(FileText(folder_ / "user.csv"), "user rates");
  EXPECT_TRUE(CopyFileAtomically(folder_ / "installed.csv", folder_ / "user.csv", 100));
  EXPECT_EQ(FileText(folder_ / "user.csv"), "installed rates");
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"installed.csv", "user.csv"}));
}

TEST_F(FileAccessTest, ACopyCanTakeTheSourcesRightsWhateverTheUmask) {
  using fs::perms;
  const perms program = perms::owner_all | perms::group_read | perms::group_exec;
  Put(folder_ / "mensurix", "program");
  fs::permissions(folder_ / "mensurix", program | perms::set_uid);
  Put(folder_ / "installed", "old program");
  fs::permissions(folder_ / "installed", perms::owner_read);
  const mode_t umaskWas = umask(077);
  EXPECT_TRUE(CopyFileAtomically(folder_ / "mensurix", folder_ / "installed", 100, CopyRights::FromSource));
  EXPECT_TRUE(CopyFileAtomically(folder_ / "mensurix", folder_ / "new", 100, CopyRights::FromSource));
  umask(umaskWas);
  // Read, write and execute bits only: a set-user-id bit is never copied.
  EXPECT_EQ(fs::status(folder_ / "installed").permissions() & perms::mask, program);
  EXPECT_EQ(fs::status(folder_ / "new").permissions() & perms::mask, program);
  EXPECT_EQ(FileText(folder_ / "installed"), "program");
}

}  // namespace
}  // namespace mx::platform
