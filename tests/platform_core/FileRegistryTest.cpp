#include "platform/core/FileRegistry.h"

#include "platform/core/HiveText.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mx::platform {
namespace {

using mx::test::FileText;

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<fs::path> KeptAside(const fs::path& hive) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(hive.parent_path()))
    if (entry.path().filename().string().starts_with(hive.filename().string() + ".bad-")) found.push_back(entry.path());
  return found;
}

void WriteDword(Registry& r, std::u16string_view path, std::u16string_view name, std::uint32_t value) {
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, path, key));
  r.WriteDword(key, name, value);
  r.CloseKey(key);
}

std::optional<std::uint32_t> ReadDword(Registry& r, std::u16string_view path, std::u16string_view name) {
  RegKey key = 0;
  if (!r.OpenKey(Hive::CurrentUser, path, key)) return std::nullopt;
  auto value = r.ReadDword(key, name);
  r.CloseKey(key);
  return value;
}

class FileRegistryTest : public testing::Test {
 protected:
  void SetUp() override { test::ResetUserFolders(); }
  fs::path folder_ = test::TemporaryHome() / ".config" / "Mensurix";
  fs::path user_ = folder_ / "user.reg";
};

TEST_F(FileRegistryTest, HivesLieInTheConfigFolderAndChangesReachThemOnClose) {
  FileRegistry r;
  EXPECT_EQ(r.HivePath(Hive::CurrentUser), user_);
  EXPECT_EQ(r.HivePath(Hive::LocalMachine), folder_ / "machine.reg");
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  r.WriteDword(key, u"DeciSize", 3);
  EXPECT_FALSE(fs::exists(user_));
  r.CloseKey(key);
  EXPECT_EQ(FileText(user_), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n"
                             "\"DeciSize\"=dword:00000003\n");
  EXPECT_FALSE(fs::exists(folder_ / "machine.reg"));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"user.reg", "user.reg.lock"}));  // no temporary file left
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(FileRegistryTest, KeysLeftOpenAreStoredWhenTheRegistryEnds) {
  {
    FileRegistry r;
    RegKey key = 0;
    ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
    r.WriteDword(key, u"Category", 4);
  }
  FileRegistry again;
  EXPECT_EQ(ReadDword(again, u"Software\\Mensurix", u"Category"), 4u);
}

// A second name for a hive's file: a write puts a new file in the hive's place, and while the old
// one keeps this name no new file can take its identity.
fs::path HoldFile(const fs::path& hive) {
  const fs::path held = hive.string() + ".held";
  fs::create_hard_link(hive, held);
  return held;
}

TEST_F(FileRegistryTest, AKeyLeftEmptyWaitsForTheHivesNextChangeOrTheRegistrysEnd) {
  {
    FileRegistry r;
    RegKey key = 0;
    ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Money", key));
    r.CloseKey(key);
    EXPECT_FALSE(fs::exists(user_));
    EXPECT_FALSE(r.HasUnstoredChanges(Hive::CurrentUser)) << "waiting for the next change is no failure to store";
    ASSERT_TRUE(r.OpenKey(Hive::CurrentUser, u"Software\\Mensurix\\Money", key)) << "the key is there all the same";
    r.CloseKey(key);
    WriteDword(r, u"Software\\Mensurix", u"DeciSize", 3);
    EXPECT_EQ(FileText(user_), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n"
                               "\"DeciSize\"=dword:00000003\n\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Money]\n");
    ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Selection", key));
    r.CloseKey(key);
  }
  EXPECT_NE(FileText(user_).find("[HKEY_CURRENT_USER\\Software\\Mensurix\\Selection]\n"), std::string::npos)
      << FileText(user_);
}

TEST_F(FileRegistryTest, ChangesThatLeaveTheFileAsItIsWriteNothing) {
  {
    FileRegistry r;
    WriteDword(r, u"Software\\Mensurix", u"DeciSize", 3);
  }
  const std::string before = FileText(user_);
  const fs::path held = HoldFile(user_);
  FileRegistry r;
  WriteDword(r, u"software\\MENSURIX", u"decisize", 3);  // the value it holds, in another spelling
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  r.WriteDword(key, u"DeciSize", 4);
  r.WriteDword(key, u"DeciSize", 3);  // and back before the key closes
  r.CloseKey(key);
  EXPECT_TRUE(fs::equivalent(user_, held)) << "the hive was written again";
  EXPECT_EQ(FileText(user_), before);

  WriteDword(r, u"Software\\Mensurix", u"DeciSize", 4);
  EXPECT_FALSE(fs::equivalent(user_, held));
  EXPECT_EQ(ReadDword(*std::make_unique<FileRegistry>(), u"Software\\Mensurix", u"DeciSize"), 4u);
}

TEST_F(FileRegistryTest, TwoWritersKeepEachOthersValues) {
  FileRegistry first, second;
  WriteDword(first, u"Software\\Mensurix", u"DeciSize", 1);
  EXPECT_EQ(ReadDword(second, u"Software\\Mensurix", u"DeciSize"), 1u);

  RegKey a = 0, b = 0;
  ASSERT_TRUE(first.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", a));
  ASSERT_TRUE(second.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", b));
  first.WriteDword(a, u"FromFirst", 10);
  second.WriteDword(b, u"FromSecond", 20);
  first.CloseKey(a);
  second.CloseKey(b);

  FileRegistry third;
  EXPECT_EQ(ReadDword(third, u"Software\\Mensurix", u"DeciSize"), 1u);
  EXPECT_EQ(ReadDword(third, u"Software\\Mensurix", u"FromFirst"), 10u);
  EXPECT_EQ(ReadDword(third, u"Software\\Mensurix", u"FromSecond"), 20u);
  // The first one sees the second's value on its next opening.
  EXPECT_EQ(ReadDword(first, u"Software\\Mensurix", u"FromSecond"), 20u);
}

TEST_F(FileRegistryTest, ProcessesWritingAtOnceLoseNothing) {
  constexpr int kProcesses = 4;
  constexpr int kValues = 40;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      FileRegistry r;
      for (int v = 0; v < kValues; ++v) {
        RegKey key = 0;
        if (!r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key)) _exit(3);
        const std::string name = "P" + std::to_string(p) + "V" + std::to_string(v);
        r.WriteDword(key, std::u16string(name.begin(), name.end()), static_cast<std::uint32_t>(p * 1000 + v));
        r.CloseKey(key);
      }
      _exit(0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  FileRegistry r;
  for (int p = 0; p < kProcesses; ++p)
    for (int v = 0; v < kValues; ++v) {
      const std::string name = "P" + std::to_string(p) + "V" + std::to_string(v);
      EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", std::u16string(name.begin(), name.end())),
                static_cast<std::uint32_t>(p * 1000 + v));
    }
  EXPECT_TRUE(KeptAside(user_).empty());
}

struct BadHive {
  const char* what;
  std::string bytes;
};

// A key path of that many levels under the current user's root.
std::string NestedKeyLine(int levels) {
  std::string line = "[HKEY_CURRENT_USER";
  for (int level = 0; level < levels; ++level) line += "\\k";
  return line + "]\n";
}

std::string Truncated() {
  return "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000002\n\"Euro";
}

void PrintTo(const BadHive& hive, std::ostream* out) { *out << hive.what; }

class FileRegistryBadHive : public FileRegistryTest, public testing::WithParamInterface<BadHive> {};

TEST_P(FileRegistryBadHive, IsKeptAsideAndReadAsEmpty) {
  const std::string& bytes = GetParam().bytes;
  Put(user_, bytes);
  FileRegistry r;
  RegKey key = 0;
  EXPECT_FALSE(r.OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  auto aside = KeptAside(user_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileText(aside[0]), bytes);
  EXPECT_FALSE(fs::exists(user_));

  WriteDword(r, u"Software\\Mensurix", u"DeciSize", 4);
  EXPECT_EQ(ReadDword(*std::make_unique<FileRegistry>(), u"Software\\Mensurix", u"DeciSize"), 4u);
  aside = KeptAside(user_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileText(aside[0]), bytes);

  // A second bad file in the same second does not replace the first one kept aside.
  Put(user_, bytes);
  FileRegistry later;
  EXPECT_FALSE(later.OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  EXPECT_EQ(KeptAside(user_).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileRegistryBadHive,
    testing::Values(BadHive{"garbage", "this is not a hive\n[at all"},
                    BadHive{"cut_in_its_first_line", "REGED"},
                    BadHive{"blank", "\n \n"}, BadHive{"binary", std::string("\x7F" "ELF\0\x02\x01\0\xFF\xFE", 10)},
                    BadHive{"too_large", "REGEDIT4\n;" + std::string(kMaxHiveFileSize, 'x') + "\n"},
                    BadHive{"nested_40000_levels", "REGEDIT4\n" + NestedKeyLine(40000)}),
    [](const auto& info) { return std::string(info.param.what); });

// A hive cut mid-line is kept aside whole, and what came before the cut stays the hive; the
// program is told once where the file was kept.
TEST_F(FileRegistryTest, AHiveCutMidLineKeepsWhatCameBeforeTheCut) {
  const std::string bytes = Truncated();
  Put(user_, bytes);
  FileRegistry r;
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"DeciSize"), 2u);
  const std::vector<fs::path> aside = KeptAside(user_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileText(aside[0]), bytes);
  EXPECT_EQ(r.TakeFilesSetAside(Hive::CurrentUser), aside);
  EXPECT_TRUE(r.TakeFilesSetAside(Hive::CurrentUser).empty());
  EXPECT_TRUE(r.TakeFilesSetAside(Hive::LocalMachine).empty());
  EXPECT_EQ(FileText(user_),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n"
            "\"DeciSize\"=dword:00000002\n");
  EXPECT_EQ(ReadDword(*std::make_unique<FileRegistry>(), u"Software\\Mensurix", u"DeciSize"), 2u);
}

// A hive that would be written larger than a hive file may be (each tab of the text takes six
// characters) is kept aside whole, and its first lines, as many as are written within the limit,
// stay the hive.
TEST_F(FileRegistryTest, AHiveWrittenTooLargeKeepsTheLinesBeforeThatFit) {
  const std::string bytes = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000005\n"
                            "\"Tabs\"=\"" + std::string(3 << 20, '\t') + "\"\n"
                            "[HKEY_CURRENT_USER\\Software\\Mensurix\\Later]\n\"After\"=dword:00000001\n";
  Put(user_, bytes);
  FileRegistry r;
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"DeciSize"), 5u);
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"Tabs"), std::nullopt);
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix\\Later", u"After"), std::nullopt);
  const std::vector<fs::path> aside = KeptAside(user_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileText(aside[0]), bytes);
  EXPECT_EQ(r.TakeFilesSetAside(Hive::CurrentUser), aside);
  EXPECT_EQ(FileText(user_), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000005\n");
}

// One key line of 365 levels of 255-letter names: every later save of the hive is stored, in a
// file about as long as the one read.
TEST_F(FileRegistryTest, AHiveAsDeepAsTheRegistryAllowsIsStoredAgain) {
  std::u16string path;
  for (int level = 0; level < 365; ++level) path += (level > 0 ? u"\\" : u"") + std::u16string(255, u'n');
  const std::string line = "[HKEY_CURRENT_USER\\" + std::string(path.begin(), path.end()) + "]\n";
  Put(user_, "REGEDIT4\n\n" + line);
  {
    FileRegistry r;
    WriteDword(r, u"Software\\Mensurix", u"DeciSize", 4);
    EXPECT_FALSE(r.HasUnstoredChanges(Hive::CurrentUser));
  }
  EXPECT_LT(fs::file_size(user_), line.size() + 100);
  FileRegistry again;
  EXPECT_EQ(ReadDword(again, u"Software\\Mensurix", u"DeciSize"), 4u);
  RegKey key = 0;
  EXPECT_TRUE(again.OpenKey(Hive::CurrentUser, path, key));
  again.CloseKey(key);
  EXPECT_TRUE(KeptAside(user_).empty());
}

// A store that would make the file larger than a hive file may be is refused before the file
// changes, and says so; what was refused is stored once it fits.
TEST_F(FileRegistryTest, AStoreLargerThanAHiveFileMayBeIsRefusedAndSaysWhy) {
  FileRegistry r;
  WriteDword(r, u"Software\\Mensurix", u"DeciSize", 3);
  const std::string before = FileText(user_);
  const std::vector<std::uint8_t> megabyte(TreeRegistry::kMaxValueSize, 0xAB);
  const std::u16string names[] = {u"F0", u"F1", u"F2", u"F3", u"F4", u"F5"};
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Filler", key));
  for (const std::u16string& name : names)
    ASSERT_TRUE(r.SetValue(key, name, ValueType::Binary, megabyte.data(), megabyte.size()));
  r.CloseKey(key);
  EXPECT_EQ(FileText(user_), before);
  EXPECT_TRUE(r.HasUnstoredChanges(Hive::CurrentUser));
  EXPECT_TRUE(r.UnstoredChangesTooLarge(Hive::CurrentUser));
  EXPECT_FALSE(r.UnstoredChangesTooLarge(Hive::LocalMachine));

  ASSERT_TRUE(r.OpenKey(Hive::CurrentUser, u"Software\\Mensurix\\Filler", key));
  for (const std::u16string& name : names) {
    if (name == u"F0") continue;
    ASSERT_TRUE(r.DeleteValue(key, name));
  }
  r.CloseKey(key);
  EXPECT_FALSE(r.HasUnstoredChanges(Hive::CurrentUser));
  EXPECT_FALSE(r.UnstoredChangesTooLarge(Hive::CurrentUser));
  FileRegistry again;
  ASSERT_TRUE(again.OpenKey(Hive::CurrentUser, u"Software\\Mensurix\\Filler", key));
  ValueType type{};
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(again.QueryValue(key, u"F0", type, bytes));
  EXPECT_EQ(bytes, megabyte);
  EXPECT_FALSE(again.QueryValue(key, u"F1", type, bytes));
  again.CloseKey(key);
}

std::vector<fs::path> Temporaries(const fs::path& hive) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(hive.parent_path()))
    if (entry.path().filename().string().starts_with("." + hive.filename().string() + ".tmp-")) found.push_back(entry.path());
  return found;
}

// A writer killed in its write (here by the file size limit) leaves the hive as it was and its
// temporary file beside it; the next store removes that file, and only those whose writer is gone.
TEST_F(FileRegistryTest, TheTemporaryFilesOfKilledWritersGoAtTheNextStore) {
  {
    FileRegistry r;
    WriteDword(r, u"Software\\Mensurix", u"DeciSize", 3);
  }
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const rlimit noCore{0, 0}, small{4096, 4096};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    FileRegistry r;
    RegKey key = 0;
    if (!r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key)) _exit(3);
    const std::vector<std::uint8_t> bytes(100000, 1);
    r.SetValue(key, u"Large", ValueType::Binary, bytes.data(), bytes.size());
    r.CloseKey(key);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  const std::vector<fs::path> left = Temporaries(user_);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].filename().string().starts_with(".user.reg.tmp-" + std::to_string(writer) + "-"));
  // One begun by a process that still runs (the one that started this test), and one of the
  // other hive, stay.
  const fs::path running = folder_ / (".user.reg.tmp-" + std::to_string(getppid()) + "-0-1");
  const fs::path otherHive = folder_ / (".machine.reg.tmp-" + std::to_string(writer) + "-0-1");
  Put(running, "REGEDIT4\n");
  Put(otherHive, "REGEDIT4\n");

  FileRegistry r;
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"Large"), std::nullopt);
  WriteDword(r, u"Software\\Mensurix", u"Category", 2);
  EXPECT_EQ(Temporaries(user_), std::vector<fs::path>{running});
  EXPECT_TRUE(fs::exists(otherHive));
  EXPECT_EQ(ReadDword(*std::make_unique<FileRegistry>(), u"Software\\Mensurix", u"DeciSize"), 3u);
}

TEST_F(FileRegistryTest, AnEmptyFileReadsAsAnEmptyHive) {
  Put(user_, "");
  FileRegistry r;
  RegKey key = 0;
  EXPECT_FALSE(r.OpenKey(Hive::CurrentUser, u"Software", key));
  WriteDword(r, u"Software\\Mensurix", u"DeciSize", 4);
  EXPECT_EQ(ReadDword(*std::make_unique<FileRegistry>(), u"Software\\Mensurix", u"DeciSize"), 4u);
  EXPECT_TRUE(KeptAside(user_).empty());
}

TEST_F(FileRegistryTest, AHiveThatCannotBeReadIsNeverOverwritten) {
  fs::create_directories(user_ / "inside");
  FileRegistry r;
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  r.WriteDword(key, u"DeciSize", 4);
  r.CloseKey(key);
  EXPECT_TRUE(fs::is_directory(user_ / "inside"));
  EXPECT_TRUE(r.HasUnstoredChanges(Hive::CurrentUser));
  // What could not be stored stays in memory and is stored once the way is clear.
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"DeciSize"), 4u);
  fs::remove_all(user_);
  WriteDword(r, u"Software\\Mensurix", u"Category", 2);
  EXPECT_FALSE(r.HasUnstoredChanges(Hive::CurrentUser));
  FileRegistry again;
  EXPECT_EQ(ReadDword(again, u"Software\\Mensurix", u"DeciSize"), 4u);
  EXPECT_EQ(ReadDword(again, u"Software\\Mensurix", u"Category"), 2u);
}

TEST_F(FileRegistryTest, AFileChangedByHandIsReadAgain) {
  FileRegistry r;
  WriteDword(r, u"Software\\Mensurix", u"DeciSize", 4);
  Put(user_, "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000001\n\"Extra\"=dword:9\n");
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"DeciSize"), 1u);
  EXPECT_EQ(ReadDword(r, u"Software\\Mensurix", u"Extra"), 9u);
}

}  // namespace
}  // namespace mx::platform
