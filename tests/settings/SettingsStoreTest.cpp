#include "shared/settings/SettingsStore.h"

#include "platform/core/MemoryRegistry.h"
#include "platform/core/SystemServices.h"
#include "platform/core/TreeRegistry.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace mx {
namespace {

using mx::test::FileText;

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegKey;
using platform::Registry;
using platform::ValueType;

constexpr char16_t kMain[] = u"Software\\Mensurix";
constexpr char16_t kSelection[] = u"Software\\Mensurix\\Selection";
constexpr char16_t kMoney[] = u"Software\\Mensurix\\Money";

std::u16string FieldText(const char16_t (&field)[kCodeTextLength]) {
  return std::u16string(field, std::char_traits<char16_t>::length(field));
}

std::vector<std::uint8_t> Bytes(std::u16string_view text, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < text.size() && 2 * i + 1 < size; ++i) {
    bytes[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
  }
  return bytes;
}

// Runs each test on the real hive files of its temporary folders, from a first run.
class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetUserFolders();
    Settings() = SettingsStore{};
    services_ = std::make_unique<platform::SystemServices>();
  }
  void TearDown() override { Settings() = SettingsStore{}; }

  Registry& registry() { return *platform::Core().registry; }
  fs::path UserHive() const { return services_->registry().HivePath(Hive::CurrentUser); }

  bool KeyExists(std::u16string_view path) {
    RegKey key = 0;
    if (!registry().OpenKey(Hive::CurrentUser, path, key)) return false;
    registry().CloseKey(key);
    return true;
  }
  void Store(std::u16string_view path, std::u16string_view name, ValueType type, std::vector<std::uint8_t> bytes) {
    RegKey key = 0;
    ASSERT_TRUE(registry().CreateKey(Hive::CurrentUser, path, key));
    registry().SetValue(key, name, type, bytes.data(), bytes.size());
    registry().CloseKey(key);
  }
  void StoreDword(std::u16string_view path, std::u16string_view name, std::uint32_t value) {
    Store(path, name, ValueType::Dword,
          {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
           static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
  }
  std::optional<std::vector<std::uint8_t>> Stored(std::u16string_view path, std::u16string_view name,
                                                  ValueType expectedType) {
    RegKey key = 0;
    if (!registry().OpenKey(Hive::CurrentUser, path, key)) return std::nullopt;
    ValueType type{};
    std::vector<std::uint8_t> bytes;
    const bool found = registry().QueryValue(key, name, type, bytes);
    registry().CloseKey(key);
    if (!found || type != expectedType) return std::nullopt;
    return bytes;
  }

  std::unique_ptr<platform::SystemServices> services_;
};

void ExpectFirstRunRecord(const SettingsStore& s) {
  EXPECT_EQ(s.DeciSize, 2);
  EXPECT_EQ(s.Category, 0);
  EXPECT_EQ(s.FSize, 1);
  EXPECT_TRUE(s.BoldFont);
  EXPECT_FALSE(s.GroupDigits);
  EXPECT_FALSE(s.TipBeforeTax);
  for (const std::uint32_t selection : s.Selection) EXPECT_EQ(selection, 0u);
  EXPECT_EQ(FieldText(s.EuroSel), u"EURDEMFRFITLNLG");
  EXPECT_EQ(FieldText(s.MoneySel), u"USDCADHKDEURCNY");
  for (const auto& amount : s.MoneyAmount) EXPECT_EQ(FieldText(amount), u"1.0");
}

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaultsAndCreatesTheMainAndMoneyKeys) {
  LoadSettings();
  ExpectFirstRunRecord(Settings());
  EXPECT_TRUE(KeyExists(kMain));
  EXPECT_TRUE(KeyExists(kMoney));
  EXPECT_FALSE(KeyExists(kSelection));
  EXPECT_FALSE(Stored(kMain, u"DeciSize", ValueType::Dword));
}

TEST_F(SettingsStoreTest, FirstSaveWritesTheWholeRecord) {
  LoadSettings();
  SaveSettings();
  for (int i = 0; i < kCategoryCount; ++i) {
    const std::string name = "C" + std::to_string(i);
    EXPECT_EQ(Stored(kSelection, std::u16string(name.begin(), name.end()), ValueType::Dword),
              (std::vector<std::uint8_t>{0, 0, 0, 0}))
        << name;
  }
  EXPECT_FALSE(Stored(kSelection, u"C20", ValueType::Dword));
  EXPECT_EQ(Stored(kMain, u"BoldFont", ValueType::Dword), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(Stored(kMain, u"DeciSize", ValueType::Dword), (std::vector<std::uint8_t>{2, 0, 0, 0}));
  EXPECT_EQ(Stored(kMain, u"EuroSel", ValueType::Text), Bytes(u"EURDEMFRFITLNLG", 32));
  EXPECT_EQ(Stored(kMoney, u"MoneySel", ValueType::Text), Bytes(u"USDCADHKDEURCNY", 32));
  // Every text is the whole 32-byte field, terminator and zeros after it included.
  for (const char16_t* name : {u"C0", u"C1", u"C2", u"C3"})
    EXPECT_EQ(Stored(kMoney, name, ValueType::Text), Bytes(u"1.0", 32));
}

// The recent and favourite choices lie under a key of their own, written once there are any; a
// value longer than a list may be, or of another type, reads as no choices.
TEST_F(SettingsStoreTest, RecentChoicesSurviveARestartAndAnOversizedListReadsAsNone) {
  constexpr char16_t kRecent[] = u"Software\\Mensurix\\Recent";
  LoadSettings();
  SaveSettings();
  EXPECT_FALSE(KeyExists(kRecent)) << "a first run wrote choices it does not have";
  Settings().RecentPairs = u"2:2:6;0:0:1";
  Settings().FavouriteSources = u"JPY";
  SaveSettings();
  EXPECT_EQ(Stored(kRecent, u"Pairs", ValueType::Text), Bytes(u"2:2:6;0:0:1", 24));
  EXPECT_EQ(Stored(kRecent, u"Sources", ValueType::Text), Bytes(u"", 2));
  Settings() = SettingsStore{};
  LoadSettings();
  EXPECT_EQ(Settings().RecentPairs, u"2:2:6;0:0:1");
  EXPECT_EQ(Settings().FavouriteSources, u"JPY");
  EXPECT_EQ(Settings().RecentSources, u"");

  Store(kRecent, u"Pairs", ValueType::Text, Bytes(std::u16string(kRecentTextLength + 1, u'1'), 2 * (kRecentTextLength + 2)));
  StoreDword(kRecent, u"FavouriteSources", 7);
  Settings() = SettingsStore{};
  LoadSettings();
  EXPECT_EQ(Settings().RecentPairs, u"");
  EXPECT_EQ(Settings().FavouriteSources, u"");
  // Emptied lists are written empty, not left as they were.
  Settings().RecentPairs.clear();
  SaveSettings();
  EXPECT_EQ(Stored(kRecent, u"Pairs", ValueType::Text), Bytes(u"", 2));
}

TEST_F(SettingsStoreTest, RecordSurvivesARestartWithUpperSelectionBits) {
  LoadSettings();
  SettingsStore& s = Settings();
  s.DeciSize = 4;
  s.Category = 19;
  s.FSize = -3;
  s.BoldFont = false;
  s.GroupDigits = true;
  s.TipBeforeTax = true;
  for (int i = 0; i < kCategoryCount; ++i) s.Selection[i] = 0xABCD0000u + static_cast<std::uint32_t>(i * 0x101);
  std::u16string_view(u"GBPJPYCHFAUDNZD").copy(s.MoneySel, 15);
  s.MoneyAmount[2][0] = u'7';
  SaveSettings();
  const SettingsStore saved = s;

  services_.reset();
  Settings() = SettingsStore{};
  services_ = std::make_unique<platform::SystemServices>();
  LoadSettings();
  EXPECT_EQ(s.DeciSize, 4);
  EXPECT_EQ(s.Category, 19);
  EXPECT_EQ(s.FSize, -3);
  EXPECT_FALSE(s.BoldFont);
  EXPECT_TRUE(s.GroupDigits);
  EXPECT_TRUE(s.TipBeforeTax);
  for (int i = 0; i < kCategoryCount; ++i) EXPECT_EQ(s.Selection[i], saved.Selection[i]);
  EXPECT_EQ(FieldText(s.MoneySel), u"GBPJPYCHFAUDNZD");
  EXPECT_EQ(FieldText(s.MoneyAmount[2]), u"7.0");
  EXPECT_EQ(FieldText(s.MoneyAmount[3]), u"1.0");
}

struct NumberCase {
  const char* what;
  const char16_t* name;
  std::vector<std::uint8_t> bytes;
  ValueType type;
  std::function<bool(const SettingsStore&)> holds;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.what; }

class SettingsNumberValue : public SettingsStoreTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(SettingsNumberValue, LoadsAsTheRecordDefines) {
  const NumberCase& c = GetParam();
  // Values the record held before loading, to see which missing values keep the field.
  Settings().DeciSize = 3;
  Settings().BoldFont = false;
  Settings().GroupDigits = true;
  Settings().Category = 7;
  Settings().FSize = 9;
  Store(kMain, c.name, c.type, c.bytes);
  LoadSettings();
  EXPECT_TRUE(c.holds(Settings()));
}

const std::vector<std::uint8_t> Dword(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsNumberValue,
    testing::Values(
        NumberCase{"GroupDigits_2_is_false", u"GroupDigits", Dword(2), ValueType::Dword,
                   [](const SettingsStore& s) { return !s.GroupDigits && s.BoldFont == false && s.DeciSize == 3; }},
        NumberCase{"GroupDigits_1_is_true", u"GroupDigits", Dword(1), ValueType::Dword,
                   [](const SettingsStore& s) { return s.GroupDigits; }},
        NumberCase{"BoldFont_0_is_false", u"BoldFont", Dword(0), ValueType::Dword,
                   [](const SettingsStore& s) { return !s.BoldFont && s.GroupDigits; }},
        NumberCase{"BoldFont_1_is_true", u"BoldFont", Dword(1), ValueType::Dword,
                   [](const SettingsStore& s) { return s.BoldFont; }},
        NumberCase{"DeciSize_keeps_the_low_16_bits", u"DeciSize", Dword(0x00050004), ValueType::Dword,
                   [](const SettingsStore& s) { return s.DeciSize == 4; }},
        NumberCase{"Category_keeps_the_low_16_bits", u"Category", Dword(0xFFFF0011), ValueType::Dword,
                   [](const SettingsStore& s) { return s.Category == 17; }},
        NumberCase{"FSize_is_signed", u"FSize", Dword(0xFFFFFFFE), ValueType::Dword,
                   [](const SettingsStore& s) { return s.FSize == -2; }},
        NumberCase{"TipBeforeTax_2_is_false", u"TipBeforeTax", Dword(2), ValueType::Dword,
                   [](const SettingsStore& s) { return !s.TipBeforeTax; }},
        NumberCase{"missing_values_keep_or_reset_as_defined", u"Unrelated", Dword(1), ValueType::Dword,
                   [](const SettingsStore& s) {
                     return s.DeciSize == 3 && !s.BoldFont && s.GroupDigits && s.Category == 0 && s.FSize == 1 &&
                            !s.TipBeforeTax;
                   }},
        NumberCase{"DeciSize_as_text_is_missing", u"DeciSize", Bytes(u"4", 4), ValueType::Text,
                   [](const SettingsStore& s) { return s.DeciSize == 3; }},
        NumberCase{"GroupDigits_as_binary_is_missing", u"GroupDigits", Dword(0), ValueType::Binary,
                   [](const SettingsStore& s) { return s.GroupDigits; }},
        NumberCase{"Category_of_two_bytes_is_missing", u"Category", {5, 0}, ValueType::Dword,
                   [](const SettingsStore& s) { return s.Category == 0; }},
        NumberCase{"FSize_of_eight_bytes_is_missing", u"FSize", {5, 0, 0, 0, 0, 0, 0, 0}, ValueType::Dword,
                   [](const SettingsStore& s) { return s.FSize == 1; }}),
    [](const auto& info) { return std::string(info.param.what); });

struct TextCase {
  const char* what;
  std::vector<std::uint8_t> stored;
  ValueType type;
  std::vector<std::uint8_t> field;  // the 32 bytes the field holds after loading
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.what; }

class SettingsTextValue : public SettingsStoreTest, public testing::WithParamInterface<TextCase> {};

TEST_P(SettingsTextValue, LoadsIntoTheZeroFilledFieldAndSavesIt32BytesLong) {
  const TextCase& c = GetParam();
  Store(kMain, u"EuroSel", c.type, c.stored);
  Store(kMoney, u"C1", c.type, c.stored);
  LoadSettings();
  const auto* euro = reinterpret_cast<const std::uint8_t*>(Settings().EuroSel);
  const auto* amount = reinterpret_cast<const std::uint8_t*>(Settings().MoneyAmount[1]);
  EXPECT_EQ(std::vector<std::uint8_t>(euro, euro + 32), c.field);
  SaveSettings();
  EXPECT_EQ(Stored(kMain, u"EuroSel", ValueType::Text), c.field);
  if (c.field == Bytes(u"EURDEMFRFITLNLG", 32)) {
    EXPECT_EQ(FieldText(Settings().MoneyAmount[1]), u"1.0");
  } else {
    EXPECT_EQ(std::vector<std::uint8_t>(amount, amount + 32), c.field);
    EXPECT_EQ(Stored(kMoney, u"C1", ValueType::Text), c.field);
  }
}

std::vector<std::uint8_t> WithTail() {
  auto bytes = Bytes(u"GBP", 32);
  bytes[10] = 'X';  // after the terminator: kept and written back
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsTextValue,
    testing::Values(TextCase{"short_text", Bytes(u"GBP", 8), ValueType::Text, Bytes(u"GBP", 32)},
                    TextCase{"full_field", Bytes(u"CHFJPYAUDNZDSEK", 32), ValueType::Text,
                             Bytes(u"CHFJPYAUDNZDSEK", 32)},
                    TextCase{"bytes_after_the_terminator", WithTail(), ValueType::Text, WithTail()},
                    TextCase{"over_long_text_is_missing", Bytes(u"CHFJPYAUDNZDSEK", 34), ValueType::Text,
                             Bytes(u"EURDEMFRFITLNLG", 32)},
                    TextCase{"number_is_missing", Bytes(u"A", 4), ValueType::Dword, Bytes(u"EURDEMFRFITLNLG", 32)},
                    TextCase{"unterminated_field_ends_in_a_terminator", Bytes(u"ABCDEFGHIJKLMNOP", 32),
                             ValueType::Text, Bytes(u"ABCDEFGHIJKLMNO", 32)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsStoreTest, AMissingSelectionKeyClearsTheSelections) {
  Settings().Selection[3] = 0x0503;
  StoreDword(kMain, u"DeciSize", 1);
  LoadSettings();
  EXPECT_EQ(Settings().Selection[3], 0u);
  StoreDword(kSelection, u"C3", 0x00010203);
  StoreDword(kSelection, u"C19", 0x0102);
  LoadSettings();
  EXPECT_EQ(Settings().Selection[3], 0x00010203u);
  EXPECT_EQ(Settings().Selection[19], 0x0102u);
  EXPECT_EQ(Settings().Selection[4], 0u);
}

// A hive cut mid-line keeps what came before the cut (the main key's values come first); any
// other damage gives the defaults. Both files are kept aside whole.
TEST_F(SettingsStoreTest, ADamagedHiveGivesTheDefaultsAndIsKeptAside) {
  LoadSettings();
  Settings().DeciSize = 4;
  SaveSettings();
  std::string damaged = FileText(UserHive());
  damaged.resize(damaged.size() / 2);
  ASSERT_NE(damaged.find("\"TipBeforeTax\"=dword:00000000\n"), std::string::npos) << "cut after the main key";
  for (const std::string& bad : {damaged, std::string("\0\xFF garbage", 10)}) {
    std::ofstream(UserHive(), std::ios::binary | std::ios::trunc) << bad;
    Settings() = SettingsStore{};
    LoadSettings();
    if (bad == damaged) EXPECT_EQ(Settings().DeciSize, 4);
    else ExpectFirstRunRecord(Settings());
    SaveSettings();
  }
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(UserHive().parent_path()))
    if (entry.path().filename().string().starts_with("user.reg.bad-")) aside.push_back(FileText(entry.path()));
  std::sort(aside.begin(), aside.end());
  EXPECT_EQ(aside, (std::vector<std::string>{std::string("\0\xFF garbage", 10), damaged}));
  EXPECT_EQ(Stored(kMain, u"DeciSize", ValueType::Dword), (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

// The steps when a key cannot be opened, on the test double.
class SettingsKeyFailure : public testing::Test {
 protected:
  void SetUp() override {
    Settings() = SettingsStore{};
    RegKey key = 0;
    registry_.CreateKey(Hive::CurrentUser, kMain, key);
    registry_.WriteDword(key, u"DeciSize", 4);
    registry_.CloseKey(key);
    registry_.CreateKey(Hive::CurrentUser, kMoney, key);
    const auto text = Bytes(u"GBP", 8);
    registry_.SetValue(key, u"MoneySel", ValueType::Text, text.data(), text.size());
    registry_.CloseKey(key);
  }
  void TearDown() override { Settings() = SettingsStore{}; }

  std::optional<std::uint32_t> Read(std::u16string_view path, std::u16string_view name) {
    RegKey key = 0;
    if (!registry_.OpenKey(Hive::CurrentUser, path, key)) return std::nullopt;
    auto value = registry_.ReadDword(key, name);
    registry_.CloseKey(key);
    return value;
  }
  bool Exists(std::u16string_view path) {
    RegKey key = 0;
    if (!registry_.OpenKey(Hive::CurrentUser, path, key)) return false;
    registry_.CloseKey(key);
    return true;
  }

  platform::MemoryRegistry registry_;
  platform::ScopedCoreServices services_{{.registry = &registry_}};
};

TEST_F(SettingsKeyFailure, WithoutTheMainKeyNothingIsLoadedOrSaved) {
  registry_.FailKey(Hive::CurrentUser, kMain);
  LoadSettings();
  EXPECT_EQ(Settings().DeciSize, 2);
  EXPECT_EQ(FieldText(Settings().MoneySel), u"");
  EXPECT_EQ(FieldText(Settings().EuroSel), u"");
  Settings().Selection[0] = 9;
  SaveSettings();
  EXPECT_FALSE(Exists(kSelection));
}

TEST_F(SettingsKeyFailure, WithoutTheMoneyKeyItsFieldsKeepTheirBuiltInValues) {
  registry_.FailKey(Hive::CurrentUser, kMoney);
  LoadSettings();
  EXPECT_EQ(Settings().DeciSize, 4);
  EXPECT_EQ(FieldText(Settings().EuroSel), u"EURDEMFRFITLNLG");
  EXPECT_EQ(FieldText(Settings().MoneySel), u"");
  EXPECT_EQ(FieldText(Settings().MoneyAmount[0]), u"");
  Settings().Selection[5] = 0x0102;
  SaveSettings();
  EXPECT_EQ(Read(kSelection, u"C5"), 0x0102u);
}

TEST_F(SettingsKeyFailure, WithoutTheSelectionKeySavingStopsBeforeTheMoneyKey) {
  LoadSettings();
  registry_.FailKey(Hive::CurrentUser, kSelection);
  Settings().DeciSize = 1;
  std::u16string_view(u"JPY").copy(Settings().MoneySel, 3);
  SaveSettings();
  EXPECT_EQ(Read(kMain, u"DeciSize"), 1u);
  RegKey key = 0;
  ASSERT_TRUE(registry_.OpenKey(Hive::CurrentUser, kMoney, key));
  EXPECT_EQ(registry_.ReadText(key, u"MoneySel"), u"GBP");
  registry_.CloseKey(key);
}

// Counts the times a hive is made lasting: one save of the record must be one write of the hive,
// so that a crash leaves either the old record or the new one, never a mix of the two.
class CountingRegistry : public platform::TreeRegistry {
 public:
  int writes = 0;

 protected:
  bool Persist(Hive, const std::vector<platform::RegChange>&) override {
    ++writes;
    return true;
  }
};

TEST(SettingsSave, WritesTheWholeRecordInOneWriteOfTheHive) {
  CountingRegistry registry;
  platform::ScopedCoreServices services{{.registry = &registry}};
  Settings() = SettingsStore{};
  LoadSettings();
  registry.writes = 0;
  Settings().Selection[2] = 0x0503;
  SaveSettings();
  EXPECT_EQ(registry.writes, 1);
  RegKey key = 0;
  ASSERT_TRUE(registry.OpenKey(Hive::CurrentUser, kSelection, key));
  EXPECT_EQ(registry.ReadDword(key, u"C2"), 0x0503u);
  registry.CloseKey(key);
  Settings() = SettingsStore{};
}

TEST(SettingsSave, AFirstRunWritesTheHiveOnceAndARunThatChangesNothingNever) {
  CountingRegistry registry;
  platform::ScopedCoreServices services{{.registry = &registry}};
  Settings() = SettingsStore{};
  LoadSettings();
  EXPECT_EQ(registry.writes, 0) << "reading the settings makes empty keys only";
  SaveSettings();
  EXPECT_EQ(registry.writes, 1);

  Settings() = SettingsStore{};
  LoadSettings();
  SaveSettings();
  EXPECT_EQ(registry.writes, 1) << "the record saved again as it was";
  Settings().GroupDigits = true;
  SaveSettings();
  EXPECT_EQ(registry.writes, 2);
  Settings() = SettingsStore{};
}

// A record as a start without settings has it is made again when lost; one changed field is
// enough to make it the user's.
TEST(SettingsSave, OnlyTheRecordOfAStartWithoutSettingsIsAsWithoutRecord) {
  CountingRegistry registry;
  platform::ScopedCoreServices services{{.registry = &registry}};
  Settings() = SettingsStore{};
  LoadSettings();
  EXPECT_TRUE(SettingsAreAsWithoutRecord());
  Settings().Selection[7] = 3;
  EXPECT_FALSE(SettingsAreAsWithoutRecord());
  Settings().Selection[7] = 0;
  Settings().MoneyAmount[2][0] = u'2';
  EXPECT_FALSE(SettingsAreAsWithoutRecord());
  Settings() = SettingsStore{};
}

TEST(SettingsWithoutRegistry, LoadAndSaveDoNothing) {
  Settings() = SettingsStore{};
  ASSERT_EQ(platform::Core().registry, nullptr);
  LoadSettings();
  SaveSettings();
  EXPECT_EQ(Settings().DeciSize, 2);
  EXPECT_EQ(FieldText(Settings().EuroSel), u"");
}

}  // namespace
}  // namespace mx
