#include "RefsFixtures.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"
#include "platform/core/XdgFolders.h"
#include "refs/DataFileText.h"
#include "refs/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace mx::refs {
namespace {

using test::Utf16Le;
using namespace std::string_literals;

struct BytesCase {
  const char* name;
  std::string bytes;
  std::optional<std::u16string> text;
  friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }
};

class DataFileTextOfBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(DataFileTextOfBytes, GivesTheTextOrFailure) {
  EXPECT_EQ(DataFileTextOf(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DataFileTextOfBytes,
    testing::Values(
        BytesCase{"MarkGivesUtf16AfterIt", Utf16Le(u"Caf\u00E9\r\n\u20AC"), u"Caf\u00E9\r\n\u20AC"},
        BytesCase{"NoMarkIsAnsi", "Caf\xE9 \x80\r\n"s, u"Caf\u00E9 \u20AC\r\n"},
        BytesCase{"BigEndianMarkIsAnsiText", "\xFE\xFF" "A"s, u"\u00FE\u00FFA"},
        BytesCase{"MarkThenZeroCharacterFails", "\xFF\xFE\0\0" "A\0"s, std::nullopt},
        BytesCase{"MarkThenZeroByteOfAnotherCharacterReads", "\xFF\xFE\0A"s, u"\u4100"},
        BytesCase{"ZeroCharacterEndsUtf16Text", Utf16Le(u"ab"s + u'\0' + u"cd"), u"ab"},
        BytesCase{"ZeroCharacterFarInEndsUtf16Text", Utf16Le(u"\u0100\u0001\u8000\uFF00\u00FFabc"s + u'\0' + u"d"),
                  u"\u0100\u0001\u8000\uFF00\u00FFabc"},
        BytesCase{"CharactersWithAZeroByteDoNotEndTheText", Utf16Le(u"\u0100\u0200\u0001\u0300\u0400\u0500\u0600\u0700\u0800"),
                  u"\u0100\u0200\u0001\u0300\u0400\u0500\u0600\u0700\u0800"},
        BytesCase{"ZeroByteEndsAnsiText", "ab\0cd"s, u"ab"},
        BytesCase{"MarkAloneIsEmpty", "\xFF\xFE"s, u""},
        BytesCase{"MarkAndOneByteIsEmpty", "\xFF\xFE" "A"s, u""},
        BytesCase{"OddLastByteIsNoCharacter", "\xFF\xFE" "A\0B"s, u"A"},
        BytesCase{"OneByteFileIsAnsi", "\xFF"s, u"\u00FF"},
        BytesCase{"NothingIsEmpty", ""s, u""}),
    [](const testing::TestParamInfo<BytesCase>& info) { return info.param.name; });

TEST(DataFileText, ReadsAFileThroughItsMapping) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(DataFileText(test::WriteFile(folder, "a.dat", Utf16Le(u"Norway\r\n"))), u"Norway\r\n");
  EXPECT_EQ(DataFileText(test::WriteFile(folder, "b.dat", "Z\xFCrich")), u"Z\u00FCrich");
}

TEST(DataFileText, FailsForWhatIsNoReadableFile) {
  auto folder = test::FreshFolder();
  EXPECT_EQ(DataFileText(folder / "missing.dat"), std::nullopt);
  EXPECT_EQ(DataFileText(test::WriteFile(folder, "empty.dat", "")), std::nullopt);
  EXPECT_EQ(DataFileText(test::WriteFile(folder, "marked.dat", "\xFF\xFE\0\0"s)), std::nullopt);
  EXPECT_EQ(DataFileText(folder), std::nullopt);
  EXPECT_EQ(DataFileText(""), std::nullopt);
  // A FIFO without a writer would block an ordinary open.
  ASSERT_EQ(::mkfifo((folder / "fifo.dat").c_str(), 0600), 0);
  EXPECT_EQ(DataFileText(folder / "fifo.dat"), std::nullopt);
}

TEST(DataFileText, FailsForAFileItMayNotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  auto path = test::WriteFile(test::FreshFolder(), "locked.dat", "Norway");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  EXPECT_EQ(DataFileText(path), std::nullopt);
}

TEST(DataFolder, IsTheProgramFolder) {
  auto folder = test::FreshFolder();
  test::ProgramFolderScope scope(folder);
  EXPECT_EQ(DataFolder(), folder);
  EXPECT_EQ(DataFilePath(u"Countries.dat"), folder / "Countries.dat");
}

TEST(DataFolder, IsTheFolderOfTheRunningProgramWithTheRealService) {
  platform::XdgFolders folders;
  platform::ScopedCoreServices scope({.folders = &folders});
  EXPECT_EQ(DataFilePath(u"Euro.dat"), std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Euro.dat");
}

TEST(DataFolder, UnknownWithoutTheFoldersService) {
  platform::Folders* installed = platform::Core().folders;
  platform::Core().folders = nullptr;
  EXPECT_EQ(DataFolder(), std::filesystem::path());
  EXPECT_EQ(DataFilePath(u"Countries.dat"), std::filesystem::path());
  platform::Core().folders = installed;
}

}  // namespace
}  // namespace mx::refs
