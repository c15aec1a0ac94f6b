// The four hooks of libInstavo.so, called as an installer calls them, on this process's
// temporary hives and folders.

#include "installer/InstavoHooks.h"

#include "InstanceStandIn.h"
#include "TestEnvironment.h"
#include "platform/core/FileRegistry.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace mx {
namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegKey;

constexpr char16_t kIconKey[] = u"Security\\Shell\\StartInfo\\Start\\Mensurix.lnk";
constexpr char kInstalledRates[] = "Date (<m>/<d>/<year>),01/02/2025\nU.S. Dollar,1.4000\n";
constexpr char kIconPicture[] = "\x89PNG picture of the program";

// Lists the folder itself, not what lies below it. Leftover temporary files show up here too,
// which the exact comparisons rely on.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The conversion result is dereferenced at once, so the path must be valid UTF-8.
std::u16string Utf16(const fs::path& path) { return *platform::Utf8ToUtf16(path.native()); }

// Gives 0 for a missing file. A link is followed, so the number is that of its target.
ino_t Inode(const fs::path& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Reads the variable at each call, so it must be set, and a change to it moves the folder at once.
fs::path UserFolder() { return fs::path(std::getenv("XDG_DATA_HOME")) / "Mensurix"; }

// The machine hive as the program seeds it, with the minor version that decides the look.
void SetLook(bool themed) {
  platform::FileRegistry registry;
  platform::SeedMachineHive(registry);
  RegKey key = 0;
  ASSERT_TRUE(registry.CreateKey(Hive::LocalMachine, platform::kOsVersionKey, key));
  // Only the minor number is overwritten, 2 for the themed look and 1 for the unthemed; everything
  // else stays as seeded.
  registry.WriteDword(key, u"Minor", themed ? 2 : 1);
  registry.CloseKey(key);
}

bool HasMachineKey(std::u16string_view path) {
  platform::FileRegistry registry;
  RegKey key = 0;
  if (!registry.OpenKey(Hive::LocalMachine, path, key)) return false;
  registry.CloseKey(key);
  return true;
}

class HooksTest : public testing::Test {
 protected:
  // Each test starts with an install folder holding both files and with no user folder of its own
  // making. The prefix is removed separately so that pictures or rates a former test changed do
  // not carry over.
  void SetUp() override {
    test::ResetUserFolders();
    fs::remove_all(test::TemporaryHome() / "prefix");
    installFolder_ = test::TemporaryHome() / "prefix" / "lib" / "mensurix";
    fs::create_directories(installFolder_);
    test::WriteFile(installFolder_ / "exchange_eng.csv", kInstalledRates);
    test::WriteFile(installFolder_ / "Mensurix.png", kIconPicture);
  }

  int InstallExit() { return Install_Exit(nullptr, Utf16(installFolder_).c_str(), 0, 0, 0, 0, 0); }
  int UninstallInit() { return Uninstall_Init(nullptr, Utf16(installFolder_).c_str()); }

  fs::path installFolder_;
};

TEST_F(HooksTest, OnTheThemedLookInstallationPlacesTheRatesTheIconAndItsKey) {
  // No machine hive yet: the hook seeds it as the program does, which gives the themed look.
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_EQ(test::FileText(UserFolder() / "exchange_eng.csv"), kInstalledRates);
  EXPECT_EQ(test::FileText(UserFolder() / "Mensurix.png"), kIconPicture);
  // The picture is copied, not moved: the install folder keeps its own on the themed look.
  EXPECT_TRUE(fs::exists(installFolder_ / "Mensurix.png"));

  platform::FileRegistry registry;
  RegKey key = 0;
  ASSERT_TRUE(registry.OpenKey(Hive::LocalMachine, kIconKey, key));
  platform::ValueType type{};
  std::vector<std::uint8_t> bytes;
  // The raw bytes are read beside the text because only they show the stored size and the
  // terminator.
  ASSERT_TRUE(registry.QueryValue(key, u"Icon", type, bytes));
  EXPECT_EQ(registry.ReadText(key, u"Icon"), Utf16(UserFolder() / "Mensurix.png"));
  registry.CloseKey(key);
  EXPECT_EQ(type, platform::ValueType::Text);
  const std::u16string path = Utf16(UserFolder() / "Mensurix.png");
  // Sizes are in bytes with two for each UTF-16 unit: a path of 30 units is stored as 62 bytes.
  ASSERT_EQ(bytes.size(), (path.size() + 1) * 2) << "the size counts the terminating zero";
  // The OR is zero only if both bytes of the terminator are.
  EXPECT_EQ(bytes[bytes.size() - 2] | bytes.back(), 0);
}

TEST_F(HooksTest, OnTheUnthemedLookNoIconIsLeftAnywhereAndNoKeyIsWritten) {
  SetLook(false);
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_EQ(test::FileText(UserFolder() / "exchange_eng.csv"), kInstalledRates);
  EXPECT_FALSE(fs::exists(installFolder_ / "Mensurix.png"));
  EXPECT_FALSE(fs::exists(UserFolder() / "Mensurix.png"));
  // This is the topmost part of the icon key's path, so its absence shows that not even a parent
  // key was made.
  EXPECT_FALSE(HasMachineKey(u"Security"));

  // What an installation on the themed look left goes too.
  SetLook(true);
  // The unthemed run above deleted this picture, so the themed installation needs a new one to
  // copy.
  test::WriteFile(installFolder_ / "Mensurix.png", kIconPicture);
  EXPECT_EQ(InstallExit(), 0);
  ASSERT_TRUE(HasMachineKey(kIconKey));
  SetLook(false);
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_FALSE(fs::exists(installFolder_ / "Mensurix.png"));
  EXPECT_FALSE(fs::exists(UserFolder() / "Mensurix.png"));
  EXPECT_FALSE(HasMachineKey(kIconKey));

  // A folder that another user owns keeps its picture.
  if (geteuid() != 0) return;
  test::WriteFile(installFolder_ / "Mensurix.png", kIconPicture);
  ASSERT_EQ(chown(installFolder_.c_str(), 65534, 65534), 0);
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_TRUE(fs::exists(installFolder_ / "Mensurix.png"));
  // Gives the folder back to root.
  ASSERT_EQ(chown(installFolder_.c_str(), 0, 0), 0);
}

TEST_F(HooksTest, InstallationAlwaysReplacesTheUsersRatesInOneStep) {
  fs::create_directories(UserFolder());
  const fs::path rates = UserFolder() / "exchange_eng.csv";
  test::WriteFile(rates, "newer rates the user downloaded");
  const ino_t before = Inode(rates);
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_EQ(test::FileText(rates), kInstalledRates);
  // Writing in place would keep the inode, while renaming a finished file over the old one brings
  // a new inode. The old number cannot be reused by chance, since the old file still exists when
  // the new one is made.
  EXPECT_NE(Inode(rates), before) << "written in place, not renamed over the old file";
  // The exact set also shows that no temporary file stayed behind.
  EXPECT_EQ(Names(UserFolder()), (std::set<std::string>{"Mensurix.png", "exchange_eng.csv"}));

  // A link in the rates file's place is replaced, never written through.
  const fs::path elsewhere = test::TemporaryHome() / "elsewhere.csv";
  test::WriteFile(elsewhere, "not the rates");
  fs::remove(rates);
  fs::create_symlink(elsewhere, rates);
  EXPECT_EQ(InstallExit(), 0);
  // Renaming replaces the link itself; opening it for writing would have changed the file it leads
  // to.
  EXPECT_FALSE(fs::is_symlink(rates));
  EXPECT_EQ(test::FileText(rates), kInstalledRates);
  EXPECT_EQ(test::FileText(elsewhere), "not the rates");

  // A copy that fails leaves the user's file whole.
  test::WriteFile(rates, "downloaded");
  // With its source gone the copy cannot succeed, yet the hook still returns 0 and the old rates
  // stay.
  fs::remove(installFolder_ / "exchange_eng.csv");
  EXPECT_EQ(InstallExit(), 0);
  EXPECT_EQ(test::FileText(rates), "downloaded");
}

TEST_F(HooksTest, AnInstallFolderOfAnyLengthIsUsed) {
  fs::path deep = installFolder_;
  while (deep.native().size() < 1200) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  // This folder gets no picture, and its absence does not stop the rates from being copied.
  test::WriteFile(deep / "exchange_eng.csv", "deep rates");
  EXPECT_EQ(Install_Exit(nullptr, Utf16(deep).c_str(), 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(test::FileText(UserFolder() / "exchange_eng.csv"), "deep rates");
}

TEST_F(HooksTest, RemovalDeletesTheRatesAndTheUserFolderOnlyWhenEmpty) {
  EXPECT_EQ(InstallExit(), 0);
  // Removal goes by the file's name, so changed contents do not protect it.
  test::WriteFile(UserFolder() / "exchange_eng.csv", "downloaded after the installation");
  EXPECT_EQ(UninstallInit(), 0);
  // The folder goes only when empty, so its absence shows that the rates and the icon were both
  // deleted.
  EXPECT_FALSE(fs::exists(UserFolder()));
  EXPECT_FALSE(HasMachineKey(kIconKey));

  // The user's own files keep the folder, and nothing below it is removed.
  EXPECT_EQ(InstallExit(), 0);
  test::WriteFile(UserFolder() / "notes.txt", "mine");
  fs::create_directories(UserFolder() / "kept" / "deeper");
  EXPECT_EQ(UninstallInit(), 0);
  EXPECT_EQ(Names(UserFolder()), (std::set<std::string>{"kept", "notes.txt"}));
  // Names looks at the top level only, so the inner folder needs its own check.
  EXPECT_TRUE(fs::exists(UserFolder() / "kept" / "deeper"));
  EXPECT_EQ(Uninstall_Exit(nullptr), 0);
}

TEST_F(HooksTest, RemovalTakesTheIconAndKeyWhateverTheLookNowSays) {
  SetLook(true);
  EXPECT_EQ(InstallExit(), 0);
  ASSERT_TRUE(fs::exists(UserFolder() / "Mensurix.png"));
  // The look changes between installation and removal; what was placed under the old look must
  // still be found and removed.
  SetLook(false);
  EXPECT_EQ(UninstallInit(), 0);
  EXPECT_FALSE(HasMachineKey(kIconKey));
  // No separate check of the picture is needed: had it stayed, the folder would have stayed too.
  EXPECT_FALSE(fs::exists(UserFolder()));
}

TEST_F(HooksTest, AReinstallationOrRemovalClosesTheRunningProgramAndAFirstInstallationSendsNothing) {
  using namespace std::chrono_literals;
  const std::u16string folder = Utf16(installFolder_);
  // The hook is a callable because the cases take different arguments, and closes tells which
  // outcome to expect. The lambdas hold the folder by reference, so it has to outlive them.
  struct Case {
    const char* name;
    std::function<int()> hook;
    bool closes;
  };
  const Case cases[] = {
      {"first installation", [&] { return Install_Init(nullptr, 1, 0, folder.c_str()); }, false},
      {"a later call", [&] { return Install_Init(nullptr, 0, 1, folder.c_str()); }, false},
      {"reinstallation", [&] { return Install_Init(nullptr, 1, 1, folder.c_str()); }, true},
      {"removal", [&] { return Uninstall_Init(nullptr, folder.c_str()); }, true},
  };
  for (const Case& c : cases) {
    const pid_t program = test::StartStandIn(test::OnClose::AnswerThenEnd);
    ASSERT_GT(program, 0) << c.name;
    EXPECT_EQ(c.hook(), 0) << c.name;
    if (c.closes) {
      // Ended, its settings saved, before the hook let the installer go on.
      EXPECT_TRUE(test::HasEnded(program)) << c.name;
      EXPECT_TRUE(fs::exists(test::StandInEndMark())) << c.name;
      continue;
    }
    // Had a request gone, the stand-in would end within moments of it.
    std::this_thread::sleep_for(600ms);
    EXPECT_FALSE(test::HasEnded(program)) << c.name;
    EXPECT_FALSE(fs::exists(test::StandInEndMark())) << c.name;
    // It is still running in these cases and would otherwise meet the next case's hook.
    test::StopStandIn(program);
  }
}

TEST_F(HooksTest, EveryHookReturnsZeroWhateverFails) {
  // A lone surrogate has no UTF-8 form, so this folder cannot be turned into a file path.
  const std::u16string broken = u"/prefix/\xD800/lib";  // an unpaired surrogate
  // Longer than Linux allows for a single name, 255 bytes, and for a whole path, 4096 bytes.
  const std::u16string endless = u"/" + std::u16string(5000, u'x');
  const char16_t* folders[] = {nullptr, u"", u"lib/mensurix", broken.c_str(), u"/nowhere/at/all", endless.c_str()};
  const fs::path file = test::TemporaryHome() / "a-file";
  // Folders cannot be created below a regular file, not even by root, whom mere permissions would
  // not stop.
  test::WriteFile(file, "");
  // Neither the hives' folder nor the user folder can be made in the second round.
  for (const bool foldersBlocked : {false, true}) {
    // The first round sets the variables to the values they already have, so both rounds run the
    // same code.
    test::ScopedVariable config("XDG_CONFIG_HOME", foldersBlocked ? file.c_str() : std::getenv("XDG_CONFIG_HOME"));
    test::ScopedVariable data("XDG_DATA_HOME", foldersBlocked ? file.c_str() : std::getenv("XDG_DATA_HOME"));
    // Six folders through four hooks in two rounds make 48 calls.
    for (const char16_t* f : folders) {
      EXPECT_EQ(Install_Init(nullptr, 1, 1, f), 0);
      EXPECT_EQ(Install_Exit(nullptr, f, 1, 2, 3, 4, 5), 0);
      EXPECT_EQ(Uninstall_Init(nullptr, f), 0);
      EXPECT_EQ(Uninstall_Exit(nullptr), 0);
    }
  }
}

TEST_F(HooksTest, AnInstallFolderThatIsNotAnAbsolutePathIsNeverUsed) {
  // The current folder holds what an install folder would.
  const fs::path current = test::TemporaryHome() / "current";
  fs::create_directories(current);
  test::WriteFile(current / "exchange_eng.csv", "rates of the current folder");
  test::WriteFile(current / "Mensurix.png", kIconPicture);
  const fs::path was = fs::current_path();
  fs::current_path(current);
  // The unthemed look makes an installation delete the install folder's picture. On the themed
  // look the picture would survive anyway, and the check below would prove nothing.
  SetLook(false);
  // Each of these could be taken for the current folder if it were resolved against it.
  for (const char16_t* f : {u"", u".", u"lib/.."}) EXPECT_EQ(Install_Exit(nullptr, f, 0, 0, 0, 0, 0), 0);
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  fs::current_path(was);
  EXPECT_TRUE(fs::exists(current / "Mensurix.png"));
  EXPECT_FALSE(fs::exists(UserFolder() / "exchange_eng.csv"));
}

TEST_F(HooksTest, TheHooksMakeTheirOwnServicesAndNeverUseTheHosts) {
  // The host's services would say unthemed; the hooks read the hives of the user they run for.
  platform::MemoryRegistry hostRegistry;
  platform::FixedOsInfo hostOs({4, 0, 0});
  const platform::ScopedCoreServices host({.registry = &hostRegistry, .os = &hostOs});
  EXPECT_EQ(InstallExit(), 0);
  // The key is written only on the themed look, so it shows that the hook took its version from
  // the file hives and not from the host's 4.0.
  EXPECT_TRUE(HasMachineKey(kIconKey));
  EXPECT_TRUE(HasMachineKey(platform::kVersionsKey)) << "the machine hive was not seeded";
  RegKey key = 0;
  // Seeding or writing through the host's registry would have left keys in it.
  EXPECT_FALSE(hostRegistry.OpenKey(Hive::LocalMachine, u"System", key));
  // After the hook returns, the host's own services must be the current ones again.
  EXPECT_EQ(platform::Core().registry, &hostRegistry);
  EXPECT_EQ(platform::Core().os, &hostOs);
}

// Examines the built library file with command-line tools and calls no hook, so it needs neither
// the fixture nor its folders.
TEST(InstavoLibrary, ExportsTheFourHooksAndNeedsNothingOfQtOrTheProgram) {
  std::set<std::string> exported;
  std::istringstream symbols(test::RunCommand({"nm", "-D", "--defined-only", MX_HOOK_LIBRARY}).output);
  for (std::string line; std::getline(symbols, line);) {
    std::istringstream words(line);
    std::string address, kind, name;
    // A symbol line has three words: address, kind and name. Lines with fewer are skipped.
    if (words >> address >> kind >> name) exported.insert(name);
  }
  // The sets must be equal, so a helper function that becomes visible fails the test just as a
  // missing hook does.
  EXPECT_EQ(exported, (std::set<std::string>{"Install_Exit", "Install_Init", "Uninstall_Exit", "Uninstall_Init"}));

  // These libraries are allowed, not required: the loop below only asks that each needed one is
  // among them.
  std::set<std::string> system{"libc.so.6", "libgcc_s.so.1", "libm.so.6", "libstdc++.so.6"};
#ifdef __SANITIZE_ADDRESS__
  // The sanitized build links the sanitizers' runtimes into every library it makes.
  system.insert({"libasan.so.8", "libubsan.so.1"});
#endif
  std::istringstream dynamic(test::RunCommand({"readelf", "-d", MX_HOOK_LIBRARY}).output);
  int needed = 0;
  for (std::string line; std::getline(dynamic, line);) {
    const std::size_t open = line.find("(NEEDED)");
    if (open == std::string::npos) continue;
    ++needed;
    // The name stands in square brackets: a line ending in "[libc.so.6]" gives libc.so.6.
    const std::size_t from = line.find('[') + 1;
    const std::string library = line.substr(from, line.find(']') - from);
    EXPECT_TRUE(system.contains(library)) << library;
  }
  // If readelf failed, its output would have no such lines and the loop would pass without
  // checking anything.
  EXPECT_GT(needed, 0) << "readelf showed no libraries";
}

}  // namespace
}  // namespace mx
