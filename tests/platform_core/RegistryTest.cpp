/*
 * Runs one set of tests against both MemoryRegistry and FileRegistry, so that code tested on the
 * first can expect the same behaviour from the second. The fixture makes a fresh registry for each
 * test; a typical test writes through it, closes its key, then calls Reopen() and reads back what
 * was kept. For the hive files that is a new object over the same folder, for the memory registry
 * the same object again. The last test covers failures that are set up on MemoryRegistry alone.
 */
#include "platform/core/FileRegistry.h"
#include "platform/core/MemoryRegistry.h"

#include "RegistryBytes.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace mx::platform {
namespace {

using test::TextBytes;

// The behaviour every registry shares, run on the test double and on the hive files. Reopen()
// gives a registry that sees only what was stored.
template <typename T>
class RegistryTest : public testing::Test {
 protected:
  // The folders are reset before the registry is made, because a FileRegistry could otherwise find
  // keys that another test stored.
  void SetUp() override {
    test::ResetUserFolders();
    registry_ = Make();
  }
  std::unique_ptr<Registry> Make() {
    if constexpr (std::is_same_v<T, FileRegistry>) return std::make_unique<FileRegistry>();
    else return std::make_unique<MemoryRegistry>();
  }
  // The new FileRegistry is made while the old one still exists, and the assignment then destroys
  // the old one. References from before the call dangle afterwards, and old key handles belong to
  // a registry that is gone, so tests go on with the returned reference.
  Registry& Reopen() {
    if constexpr (std::is_same_v<T, FileRegistry>) registry_ = Make();
    return *registry_;
  }
  Registry& registry() { return *registry_; }

  std::unique_ptr<Registry> registry_;
};

using Registries = testing::Types<MemoryRegistry, FileRegistry>;
TYPED_TEST_SUITE(RegistryTest, Registries);

TYPED_TEST(RegistryTest, KeysAreFoundWhateverTheCase) {
  Registry& r = this->registry();
  RegKey key = 0;
  EXPECT_FALSE(r.OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Money", key));
  EXPECT_NE(key, 0u);
  r.CloseKey(key);

  Registry& again = this->Reopen();
  // The parents exist although only the deepest key was asked for, and the empty path opens the
  // root of the hive.
  for (const char16_t* path : {u"Software", u"SOFTWARE\\mensurix", u"software\\Mensurix\\MONEY", u""}) {
    EXPECT_TRUE(again.OpenKey(Hive::CurrentUser, path, key));
    again.CloseKey(key);
  }
  EXPECT_FALSE(again.OpenKey(Hive::LocalMachine, u"Software\\Mensurix", key));
}

TYPED_TEST(RegistryTest, RefusesMalformedKeyPaths) {
  RegKey key = 0;
  // In order: a leading separator, a trailing one, an empty name between two, a control character
  // and a surrogate without its partner.
  for (const char16_t* path : {u"\\Software", u"Software\\", u"Soft\\\\ware", u"Line\nbreak", u"Broken\xD800"})
    EXPECT_FALSE(this->registry().CreateKey(Hive::CurrentUser, path, key));
  EXPECT_FALSE(this->registry().CreateKey(Hive::CurrentUser, std::u16string(256, u'k'), key));
}

TYPED_TEST(RegistryTest, KeysGoDownFiveHundredAndTwelveLevelsAndNoFurther) {
  std::u16string path = u"k";
  // The path starts with one level and the loop adds 511, which makes 512.
  for (int level = 1; level < 512; ++level) path += u"\\k";
  RegKey key = 0;
  ASSERT_TRUE(this->registry().CreateKey(Hive::CurrentUser, path, key));
  this->registry().WriteDword(key, u"Deepest", 512);
  this->registry().CloseKey(key);
  ASSERT_TRUE(this->registry().OpenKey(Hive::CurrentUser, path, key));
  EXPECT_EQ(this->registry().ReadDword(key, u"Deepest"), 512u);
  this->registry().CloseKey(key);
  EXPECT_FALSE(this->registry().CreateKey(Hive::CurrentUser, path + u"\\k", key));
  EXPECT_FALSE(this->registry().OpenKey(Hive::CurrentUser, path + u"\\k", key));
}

struct Value {
  const char16_t* name;
  ValueType type;
  std::vector<std::uint8_t> bytes;
};

TYPED_TEST(RegistryTest, ValuesKeepTheirTypeAndExactBytes) {
  // The number is 0xABCD0503 in little-endian order. Padded has a character after its first
  // terminator, Unterminated has no terminator and Empty has no bytes, so a registry that trimmed
  // or completed its text would fail here.
  const std::vector<Value> values = {
      {u"Number", ValueType::Dword, {0x03, 0x05, 0xCD, 0xAB}},
      {u"Text", ValueType::Text, TextBytes(u"EURDEMFRFITLNLG")},
      {u"Padded", ValueType::Text, {'1', 0, '.', 0, '0', 0, 0, 0, 'Q', 0, 0, 0, 0, 0, 0, 0}},
      {u"Unterminated", ValueType::Text, {'A', 0, 'B', 0}},
      {u"Empty", ValueType::Text, {}},
      {u"Blob", ValueType::Binary, {0, 1, 2, 0xFF}},
      {u"", ValueType::Text, TextBytes(u"default value")},
  };
  Registry& r = this->registry();
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  for (const Value& v : values) EXPECT_TRUE(r.SetValue(key, v.name, v.type, v.bytes.data(), v.bytes.size()));
  r.CloseKey(key);

  Registry& again = this->Reopen();
  ASSERT_TRUE(again.OpenKey(Hive::CurrentUser, u"software\\mensurix", key));
  for (const Value& v : values) {
    ValueType type{};
    std::vector<std::uint8_t> bytes;
    // The name goes through FoldName before QueryValue, whereas SetValue was given it as written.
    ASSERT_TRUE(again.QueryValue(key, FoldName(v.name), type, bytes));
    EXPECT_EQ(type, v.type);
    EXPECT_EQ(bytes, v.bytes);
  }
  again.CloseKey(key);
}

TYPED_TEST(RegistryTest, ConvenienceReadsTreatAnotherTypeAsMissing) {
  Registry& r = this->registry();
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  ASSERT_TRUE(r.WriteDword(key, u"Number", 0xABCD0503));
  // Three characters and two terminators make 10 bytes. The limit given to ReadText counts all of
  // them, so 10 lets the text through and 9 does not.
  const auto text = TextBytes(u"GBP", 2);
  r.SetValue(key, u"Text", ValueType::Text, text.data(), text.size());
  const std::uint8_t shortNumber[2] = {1, 0};
  r.SetValue(key, u"Short", ValueType::Dword, shortNumber, sizeof shortNumber);

  EXPECT_EQ(r.ReadDword(key, u"NUMBER"), 0xABCD0503u);
  EXPECT_EQ(r.ReadDword(key, u"Text"), std::nullopt);
  EXPECT_EQ(r.ReadDword(key, u"Short"), std::nullopt);
  EXPECT_EQ(r.ReadDword(key, u"Missing"), std::nullopt);
  EXPECT_EQ(r.ReadText(key, u"Text"), u"GBP");
  EXPECT_EQ(r.ReadText(key, u"Text", text.size()), u"GBP");
  EXPECT_EQ(r.ReadText(key, u"Text", text.size() - 1), std::nullopt);
  EXPECT_EQ(r.ReadText(key, u"Number"), std::nullopt);
  r.CloseKey(key);
}

TYPED_TEST(RegistryTest, DeletesValuesAndWholeKeys) {
  Registry& r = this->registry();
  RegKey key = 0, below = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  r.WriteDword(key, u"Keep", 1);
  r.WriteDword(key, u"Drop", 2);
  EXPECT_TRUE(r.DeleteValue(key, u"DROP"));
  // The call before already removed the value under another spelling, so there is nothing left to
  // delete.
  EXPECT_FALSE(r.DeleteValue(key, u"Drop"));
  r.CloseKey(key);
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Selection", below));
  r.WriteDword(below, u"C0", 5);

  EXPECT_FALSE(r.DeleteKey(Hive::CurrentUser, u""));
  EXPECT_FALSE(r.DeleteKey(Hive::CurrentUser, u"Software\\Missing"));
  EXPECT_TRUE(r.DeleteKey(Hive::CurrentUser, u"software\\mensurix\\selection"));
  // A key deleted while open reads and takes nothing, and closing it does not bring it back.
  EXPECT_EQ(r.ReadDword(below, u"C0"), std::nullopt);
  EXPECT_FALSE(r.WriteDword(below, u"C1", 6));
  r.CloseKey(below);

  Registry& again = this->Reopen();
  EXPECT_FALSE(again.OpenKey(Hive::CurrentUser, u"Software\\Mensurix\\Selection", key));
  ASSERT_TRUE(again.OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  EXPECT_EQ(again.ReadDword(key, u"Keep"), 1u);
  EXPECT_EQ(again.ReadDword(key, u"Drop"), std::nullopt);
  again.CloseKey(key);
  // Deleting a key takes the keys below it too: Mensurix goes with Software.
  EXPECT_TRUE(again.DeleteKey(Hive::CurrentUser, u"Software"));
  EXPECT_FALSE(this->Reopen().OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
}

TYPED_TEST(RegistryTest, RefusesValuesItCouldNotStore) {
  Registry& r = this->registry();
  RegKey key = 0;
  ASSERT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  // One byte more than the largest value allowed.
  const std::vector<std::uint8_t> huge(TreeRegistry::kMaxValueSize + 1);
  EXPECT_FALSE(r.SetValue(key, u"Huge", ValueType::Binary, huge.data(), huge.size()));
  EXPECT_FALSE(r.WriteDword(key, u"Line\nbreak", 1));
  EXPECT_FALSE(r.WriteDword(0, u"NoKey", 1));
  // A handle that CreateKey did not give out is refused like the zero one above.
  EXPECT_FALSE(r.WriteDword(key + 100, u"NoKey", 1));
  r.CloseKey(key);
  EXPECT_FALSE(r.WriteDword(key, u"Closed", 1));
}

TEST(MemoryRegistryTest, KeysCanBeMadeToFail) {
  MemoryRegistry r;
  RegKey key = 0;
  r.FailKey(Hive::CurrentUser, u"Software\\Mensurix");
  EXPECT_FALSE(r.CreateKey(Hive::CurrentUser, u"SOFTWARE\\Mensurix", key));
  EXPECT_FALSE(r.OpenKey(Hive::CurrentUser, u"Software\\Mensurix", key));
  EXPECT_TRUE(r.CreateKey(Hive::LocalMachine, u"Software\\Mensurix", key));
  // The failure belongs to that one key in that one hive; a key below it can still be created.
  EXPECT_TRUE(r.CreateKey(Hive::CurrentUser, u"Software\\Mensurix\\Money", key));
}

}  // namespace
}  // namespace mx::platform
