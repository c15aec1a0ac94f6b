/*
 * Checks the operating system version read from the machine hive, the values SystemServices puts
 * there at a start, and the services reached through Core(). The version tests write values and
 * read them back through one RegistryOsInfo, while the start tests let SystemServices end and
 * begin again over the same stored files. A counting registry watches how the seed is written, and
 * nested ScopedCoreServices show which pointers change and which stay.
 */
#include "platform/core/FileRegistry.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/core/TreeRegistry.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace mx::platform {
namespace {

// The ASSERT returns from this helper alone, so a failed CreateKey marks the test as failed but
// the test itself runs on.
void Write(Registry& r, std::u16string_view path, std::u16string_view name, std::uint32_t value) {
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::LocalMachine, path, key));
  r.WriteDword(key, name, value);
  r.CloseKey(key);
}

TEST(OsInfoTest, ReportsAWindowsMobile6HandheldUnlessTheMachineHiveSaysOtherwise) {
  MemoryRegistry registry;
  RegistryOsInfo os(registry);
  EXPECT_EQ(os.Version().major, 5u);
  EXPECT_EQ(os.Version().minor, 2u);

  Write(registry, kOsVersionKey, u"Minor", 1);
  EXPECT_EQ(os.Version().major, 5u);
  EXPECT_EQ(os.Version().minor, 1u);
  // The path is spelt in another case and must still reach the key that holds Minor. The same os
  // object sees the new value, so Version() may not keep an earlier answer.
  Write(registry, u"SYSTEM\\osversion", u"Major", 6);
  Write(registry, kOsVersionKey, u"Build", 1700);
  EXPECT_EQ(os.Version().major, 6u);
  EXPECT_EQ(os.Version().build, 1700u);

  RegKey key = 0;
  ASSERT_TRUE(registry.OpenKey(Hive::LocalMachine, kOsVersionKey, key));
  // Four bytes are the character 7 and its terminator. Major is now text instead of a number, so
  // it counts as missing and the answer falls back to 5.
  registry.SetValue(key, u"Major", ValueType::Text, u"7", 4);
  registry.CloseKey(key);
  EXPECT_EQ(os.Version().major, 5u);
}

TEST(OsInfoTest, SystemServicesSeedTheMachineHiveOnceAndInstallThemselves) {
  test::ResetUserFolders();
  {
    SystemServices services;
    EXPECT_EQ(Core().registry, &services.registry());
    EXPECT_EQ(Core().folders, &services.folders());
    EXPECT_EQ(Core().os, &services.os());
    RegKey key = 0;
    ASSERT_TRUE(Core().registry->OpenKey(Hive::LocalMachine, kVersionsKey, key));
    EXPECT_EQ(Core().registry->ReadText(key, kAkuValue), kFactoryAku);
    // The value is removed so that the second start can tell a hive left alone from one seeded
    // again.
    Core().registry->DeleteValue(key, kAkuValue);
    Core().registry->CloseKey(key);
    Write(*Core().registry, kOsVersionKey, u"Minor", 1);
  }
  EXPECT_EQ(Core().registry, nullptr);

  // The handheld's record is given once: what was changed in machine.reg stays.
  SystemServices services;
  RegKey key = 0;
  ASSERT_TRUE(services.registry().OpenKey(Hive::LocalMachine, kVersionsKey, key));
  EXPECT_EQ(services.registry().ReadText(key, kAkuValue), std::nullopt);
  services.registry().CloseKey(key);
  EXPECT_EQ(Core().os->Version().minor, 1u);
}

// The seed of an empty machine hive is written without waiting for the disk: a power cut may
// leave machine.reg empty or missing, and the next start seeds it again.
TEST(OsInfoTest, AMachineHiveLostOrEmptiedIsSeededAgainAtTheNextStart) {
  test::ResetUserFolders();
  { SystemServices services; }
  const std::filesystem::path hive = FileRegistry::DefaultFolder() / "machine.reg";
  const std::string seeded = test::FileText(hive);
  ASSERT_NE(seeded.find("\"Aku\"=\".6.0\""), std::string::npos);
  // The emptied file comes first; the start at the end of that round writes it again, so the
  // second round has a file to remove.
  for (const bool remove : {false, true}) {
    if (remove) {
      std::filesystem::remove(hive);
    } else {
      std::filesystem::resize_file(hive, 0);
    }
    { SystemServices services; }
    EXPECT_EQ(test::FileText(hive), seeded) << (remove ? "missing" : "empty");
  }
}

// Counts the times each hive is made lasting.
// It also notes whether the machine hive's writes were marked as values a start makes again.
class CountingRegistry : public TreeRegistry {
 public:
  int userWrites = 0;
  int machineWrites = 0;
  std::vector<bool> remadeMachineWrites;
  bool machineRemade = false;

  void SetRemade(Hive hive, bool on) override {
    if (hive == Hive::LocalMachine) machineRemade = on;
  }

 protected:
  bool Persist(Hive hive, const std::vector<RegChange>&) override {
    ++(hive == Hive::CurrentUser ? userWrites : machineWrites);
    // Notes the mark as it stands at the moment of the write, so a mark set after the write would
    // be recorded as false.
    if (hive == Hive::LocalMachine) remadeMachineWrites.push_back(machineRemade);
    return true;
  }
};

TEST(OsInfoTest, TheHandheldsRecordIsSeededInOneWriteOfTheMachineHive) {
  CountingRegistry registry;
  SeedMachineHive(registry);
  EXPECT_EQ(registry.machineWrites, 1);
  SeedMachineHive(registry);
  EXPECT_EQ(registry.machineWrites, 1) << "a hive with a System key is left as it is";
  EXPECT_EQ(registry.userWrites, 0);
  EXPECT_EQ(registry.remadeMachineWrites, std::vector<bool>{true}) << "the seed is made again when lost";
  EXPECT_FALSE(registry.machineRemade) << "the mark ends with the seed";
  RegistryOsInfo os(registry);
  EXPECT_EQ(os.Version().minor, 2u);
}

TEST(OsInfoTest, ScopedServicesReplaceOnlyWhatTheyAreGiven) {
  MemoryRegistry outer, inner;
  // Minor is 1, unlike the 2 a RegistryOsInfo reports by default, so the later check can tell this
  // object from one of those.
  FixedOsInfo os({5, 1, 0});
  {
    ScopedCoreServices first({.registry = &outer, .os = &os});
    {
      ScopedCoreServices second({.registry = &inner});
      EXPECT_EQ(Core().registry, &inner);
      EXPECT_EQ(Core().os, &os);
    }
    EXPECT_EQ(Core().registry, &outer);
    EXPECT_EQ(Core().os->Version().minor, 1u);
  }
  EXPECT_EQ(Core().registry, nullptr);
  EXPECT_EQ(Core().os, nullptr);
}

}  // namespace
}  // namespace mx::platform
