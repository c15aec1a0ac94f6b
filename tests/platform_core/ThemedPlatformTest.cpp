/*
 * Checks when IsThemedPlatform() answers yes. Each case pairs a fixed version with a fresh
 * MemoryRegistry, into which StoreAku() may write the release text. Major must be 5, minor at
 * least 2 and the release at least 5; a release that is missing, not text or too long counts as
 * not themed.
 */
#include "platform/core/ThemedPlatform.h"

#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mx::platform {
namespace {

struct ThemeCase {
  const char* name;
  std::uint32_t major, minor;
  std::optional<std::u16string> aku;  // nothing: the key is missing
  bool themed;
};

void StoreAku(MemoryRegistry& registry, const std::u16string& text) {
  RegKey key = 0;
  ASSERT_TRUE(registry.CreateKey(Hive::LocalMachine, kVersionsKey, key));
  std::u16string stored = text;
  // The stored value includes its terminator, which therefore counts towards the size limit tested
  // below.
  stored.push_back(u'\0');
  registry.SetValue(key, kAkuValue, ValueType::Text, stored.data(),
                    stored.size() * sizeof(char16_t));
  registry.CloseKey(key);
}

TEST(ThemedPlatform, VersionAndReleaseDecideTheLook) {
  // One leading point is skipped and the number after it is compared with 5: .5.1 gives 5 and
  // passes, .4.9 gives 4 and fails, and ..6 still has a point in front.
  const ThemeCase cases[] = {
      {"factory handheld", 5, 2, u".6.0", true},
      {"release 5 exactly", 5, 2, u"5.0", true},
      {"later minor", 5, 3, u".5.1", true},
      {"release below 5", 5, 2, u".4.9", false},
      {"minor 1 is not themed", 5, 1, u".6.0", false},
      {"version 4", 4, 21, u".6.0", false},
      {"only major 5 counts", 6, 0, u".6.0", false},
      {"only one point is skipped", 5, 2, u"..6", false},
      {"nothing after the point", 5, 2, u".", false},
      {"empty release", 5, 2, u"", false},
      {"key missing", 5, 2, std::nullopt, false},
  };
  for (const ThemeCase& c : cases) {
    MemoryRegistry registry;
    FixedOsInfo os({c.major, c.minor, 0});
    if (c.aku) StoreAku(registry, *c.aku);
    EXPECT_EQ(IsThemedPlatform(registry, os), c.themed) << c.name;
  }
}

TEST(ThemedPlatform, ReleaseValueThatIsNotReadableText) {
  FixedOsInfo os({5, 2, 0});
  {
    MemoryRegistry registry;
    RegKey key = 0;
    ASSERT_TRUE(registry.CreateKey(Hive::LocalMachine, kVersionsKey, key));
    // The key exists here but holds no value, unlike the missing key in the table.
    registry.CloseKey(key);
    EXPECT_FALSE(IsThemedPlatform(registry, os)) << "value missing";
  }
  {
    MemoryRegistry registry;
    RegKey key = 0;
    ASSERT_TRUE(registry.CreateKey(Hive::LocalMachine, kVersionsKey, key));
    registry.WriteDword(key, kAkuValue, 6);
    registry.CloseKey(key);
    EXPECT_FALSE(IsThemedPlatform(registry, os)) << "a number";
  }
  {
    // The release is read into 192 bytes: 95 characters and the terminator fit, 96 do not.
    MemoryRegistry fits;
    // The number is far larger than an integer type holds, yet it must still count as at least 5.
    StoreAku(fits, u"6" + std::u16string(94, u'0'));
    EXPECT_TRUE(IsThemedPlatform(fits, os));
    MemoryRegistry tooLong;
    StoreAku(tooLong, u"6" + std::u16string(95, u'0'));
    EXPECT_FALSE(IsThemedPlatform(tooLong, os));
  }
}

}  // namespace
}  // namespace mx::platform
