#include "platform/core/HiveText.h"

#include "RegistryBytes.h"

#include <gtest/gtest.h>

#include <random>

namespace mx::platform {
namespace {

using test::TextBytes;

void Set(RegistryTree& tree, const KeyPath& path, std::u16string name, ValueType type,
         std::vector<std::uint8_t> bytes) {
  ApplyChange(tree, RegChange{RegChange::Kind::SetValue, path, std::move(name), type, std::move(bytes)});
}

const RegValue* Find(RegistryTree& tree, const KeyPath& path, std::u16string_view name) {
  RegKeyNode* node = tree.Find(path);
  if (!node) return nullptr;
  const auto it = node->values.find(FoldName(name));
  return it == node->values.end() ? nullptr : &it->second;
}

TEST(HiveTextTest, WritesTheRegedit4Layout) {
  RegistryTree tree;
  const KeyPath main{u"Software", u"Mensurix"};
  Set(tree, main, u"DeciSize", ValueType::Dword, {0x02, 0x05, 0x00, 0x00});
  Set(tree, main, u"EuroSel", ValueType::Text, TextBytes(u"EURDEMFRFITLNLG"));
  Set(tree, {u"Software", u"Mensurix", u"Money"}, u"C0", ValueType::Text, TextBytes(u"1.0", 13));
  Set(tree, main, u"", ValueType::Binary, {0xDE, 0xAD});
  ApplyChange(tree, RegChange{RegChange::Kind::CreateKey, {u"Software", u"Empty"}, {}, ValueType::Binary, {}});

  // Software, with no value and keys below it, needs no line: the lines below it make it.
  EXPECT_EQ(HiveText(tree, Hive::CurrentUser),
            "REGEDIT4\n"
            "\n[HKEY_CURRENT_USER\\Software\\Empty]\n"
            "\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n"
            "@=hex:de,ad\n"
            "\"DeciSize\"=dword:00000502\n"
            "\"EuroSel\"=\"EURDEMFRFITLNLG\"\n"
            "\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Money]\n"
            "\"C0\"=hex(1):31,00,2e,00,30,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\\\n"
            "  00,00,00,00,00,00,00,00,00,00,00\n");
}

struct StoredValue {
  const char* what;
  ValueType type;
  std::vector<std::uint8_t> bytes;
};

void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.what; }

class HiveTextRoundTrip : public testing::TestWithParam<StoredValue> {};

TEST_P(HiveTextRoundTrip, ValueComesBackByteForByte) {
  const StoredValue& stored = GetParam();
  RegistryTree tree;
  Set(tree, {u"Key"}, u"Value \"quoted\" \\ name", stored.type, stored.bytes);
  for (const Hive hive : {Hive::CurrentUser, Hive::LocalMachine}) {
    auto read = ParseHiveText(HiveText(tree, hive).value(), hive);
    ASSERT_TRUE(read) << HiveText(tree, hive).value();
    const RegValue* value = Find(*read, {u"key"}, u"value \"QUOTED\" \\ NAME");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->name, u"Value \"quoted\" \\ name");
    EXPECT_EQ(value->type, stored.type);
    EXPECT_EQ(value->bytes, stored.bytes);
  }
}

std::vector<std::uint8_t> Counting(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Values, HiveTextRoundTrip,
    testing::Values(StoredValue{"plain text", ValueType::Text, TextBytes(u"USDCADHKDEURCNY")},
                    StoredValue{"text with quote and backslash", ValueType::Text, TextBytes(u"a\"b\\c\\")},
                    StoredValue{"text beyond Latin", ValueType::Text, TextBytes(u"Zürich € 東京 \U0001F600")},
                    StoredValue{"32 bytes with what follows the terminator",
                                ValueType::Text,
                                {'1', 0, '.', 0, '0', 0, 0, 0, 'X', 0, 'Y', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0}},
                    StoredValue{"text without terminator", ValueType::Text, {'A', 0, 'B', 0}},
                    StoredValue{"odd number of bytes", ValueType::Text, {'A', 0, 0}},
                    StoredValue{"no bytes at all", ValueType::Text, {}},
                    StoredValue{"only a terminator", ValueType::Text, {0, 0}},
                    StoredValue{"line break inside", ValueType::Text, TextBytes(u"one\ntwo")},
                    StoredValue{"unpaired surrogate", ValueType::Text, TextBytes(u"a\xD800z")},
                    StoredValue{"dword", ValueType::Dword, {0x03, 0x05, 0xCD, 0xAB}},
                    StoredValue{"dword of two bytes", ValueType::Dword, {0x03, 0x05}},
                    StoredValue{"binary over many lines", ValueType::Binary, Counting(300)},
                    StoredValue{"empty binary", ValueType::Binary, {}},
                    StoredValue{"another type", static_cast<ValueType>(7), TextBytes(u"a", 2)}),
    [](const auto& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(HiveTextTest, ReadsFilesWrittenByHand) {
  auto tree = ParseHiveText(
      "\xEF\xBB\xBFREGEDIT4\r\n"
      "; the override of the version\r\n"
      "[HKLM\\System\\OsVersion]\r\n"
      "\"Minor\" = DWORD:1\r\n"
      "\"Bytes\"=hex:01, 02,\\\r\n"
      "    03\r\n"
      "[hkey_local_machine\\SYSTEM\\osversion]\r\n"
      "\"Major\"=dword:00000005\r\n",
      Hive::LocalMachine);
  ASSERT_TRUE(tree);
  RegistryTree read = std::move(*tree);
  ASSERT_TRUE(Find(read, {u"system", u"OSVERSION"}, u"minor"));
  EXPECT_EQ(Find(read, {u"System", u"OsVersion"}, u"Minor")->bytes, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(Find(read, {u"System", u"OsVersion"}, u"Major")->bytes, (std::vector<std::uint8_t>{5, 0, 0, 0}));
  EXPECT_EQ(Find(read, {u"System", u"OsVersion"}, u"Bytes")->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(HiveTextTest, RefusesWhatIsNotAHiveOfItsOwn) {
  const char* const bad[] = {
      "",
      "\n\n",
      "garbage",
      "REGEDIT5\n",
      "REGEDIT4\n\"Orphan\"=dword:1\n",
      "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Soft\\\\ware]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\]\n",
      "REGEDIT4\n[-HKEY_CURRENT_USER\\Software]\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=-\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=dwo",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=dword:123456789\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=hex:01,02,\\",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=hex:01,,02\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=hex:100\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"unterminated\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"bad \\n escape\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"x\" trailing\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"=\"\xC3\x28\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"A\"\n",
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\nA=dword:1\n",
  };
  for (const char* text : bad) EXPECT_FALSE(ParseHiveText(text, Hive::CurrentUser)) << text;
  EXPECT_FALSE(ParseHiveText(std::string("REGEDIT4\n\0\x01\x02", 12), Hive::CurrentUser));
}

std::string NestedKeyLine(std::size_t levels) {
  std::string line = "[HKEY_CURRENT_USER";
  for (std::size_t level = 0; level < levels; ++level) line += "\\k";
  return line + "]\n";
}

TEST(HiveTextTest, AKeyPathDeeperThanTheRegistryAllowsIsNoHive) {
  auto deepest = ParseHiveText("REGEDIT4\n" + NestedKeyLine(kMaxKeyDepth) + "\"Deepest\"=dword:00000200\n",
                               Hive::CurrentUser);
  ASSERT_TRUE(deepest);
  // Written back, every level is there and reads the same.
  const std::string written = HiveText(*deepest, Hive::CurrentUser).value();
  auto again = ParseHiveText(written, Hive::CurrentUser);
  ASSERT_TRUE(again);
  EXPECT_EQ(HiveText(*again, Hive::CurrentUser), written);
  EXPECT_TRUE(Find(*again, KeyPath(kMaxKeyDepth, u"K"), u"Deepest"));
  EXPECT_TRUE(again->Find(KeyPath(1, u"K")));

  for (const std::size_t levels : {kMaxKeyDepth + 1, std::size_t{40000}}) {
    EXPECT_FALSE(ParseHiveText("REGEDIT4\n" + NestedKeyLine(levels), Hive::CurrentUser)) << levels;
  }
}

// Each key's path is written once: a hive as deep and as long-named as the registry allows is
// written as long as it was read, not its depth times its paths long.
TEST(HiveTextTest, EachKeysPathIsWrittenOnce) {
  for (const std::size_t levels : {std::size_t{365}, kMaxKeyDepth}) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER";
    for (std::size_t level = 0; level < levels; ++level) text += "\\" + std::string(255, static_cast<char>('a' + level % 26));
    text += "]\n\"Deepest\"=dword:00000001\n";
    const auto tree = ParseHiveText(text, Hive::CurrentUser);
    ASSERT_TRUE(tree) << levels;
    EXPECT_EQ(HiveText(*tree, Hive::CurrentUser), text) << levels;
  }
}

// A file within the size limit whose hive would be written larger is no hive, so that every hive
// read can be stored again: here "HKCU" is written out and the blank line before the key put back.
TEST(HiveTextTest, AHiveWrittenLargerThanAFileMayBeIsNoHive) {
  const std::string head = "REGEDIT4\n[HKCU\\A]\n\"V\"=\"";
  const std::size_t writtenAround = std::string_view("REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"\"\n").size();
  const std::string fits = head + std::string(kMaxHiveFileSize - writtenAround, 'x') + "\"\n";
  auto tree = ParseHiveText(fits, Hive::CurrentUser);
  ASSERT_TRUE(tree);
  EXPECT_EQ(HiveText(*tree, Hive::CurrentUser).value().size(), kMaxHiveFileSize);

  const std::string oneMore = head + std::string(kMaxHiveFileSize - writtenAround + 1, 'x') + "\"\n";
  ASSERT_LT(oneMore.size(), kMaxHiveFileSize);
  EXPECT_FALSE(ParseHiveText(oneMore, Hive::CurrentUser));

  Set(*tree, {u"A"}, u"W", ValueType::Dword, {1, 0, 0, 0});
  EXPECT_FALSE(HiveText(*tree, Hive::CurrentUser)) << "a tree made larger is not written";
}

// Made by hand, a tree may be far deeper than a hive file can say; it still goes without one
// nested call per level.
TEST(HiveTextTest, ATreeFortyThousandLevelsDeepIsFreedWithoutExhaustingTheStack) {
  auto tree = std::make_unique<RegistryTree>();
  tree->Create(KeyPath(40000, u"k"));
  ASSERT_TRUE(tree->Find(KeyPath(40000, u"K")));
  tree.reset();
}

TEST(HiveTextTest, DamagedHiveTextNeverCrashes) {
  RegistryTree tree;
  Set(tree, {u"Software", u"Mensurix"}, u"EuroSel", ValueType::Text, TextBytes(u"EURDEMFRFITLNLG"));
  Set(tree, {u"Software", u"Mensurix", u"Money"}, u"C1", ValueType::Text, TextBytes(u"1.0", 13));
  Set(tree, {u"Software", u"Mensurix", u"Selection"}, u"C2", ValueType::Dword, {3, 5, 0, 0});
  const std::string text = HiveText(tree, Hive::CurrentUser).value();
  std::mt19937 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = text;
    switch (round % 3) {
      case 0:
        damaged.resize(random() % damaged.size());
        break;
      case 1:
        for (int k = 0; k < 4; ++k) damaged[random() % damaged.size()] = static_cast<char>(random());
        break;
      case 2:
        damaged.insert(random() % damaged.size(), 1, "\\\"[]=,:\n"[random() % 8]);
        break;
    }
    // Whatever is accepted is written back in a form that reads the same again.
    if (auto read = ParseHiveText(damaged, Hive::CurrentUser)) {
      const std::string written = HiveText(*read, Hive::CurrentUser).value();
      auto again = ParseHiveText(written, Hive::CurrentUser);
      ASSERT_TRUE(again) << written;
      EXPECT_EQ(HiveText(*again, Hive::CurrentUser), written);
    }
  }
}

}  // namespace
}  // namespace mx::platform
