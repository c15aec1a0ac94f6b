#include "RefsFixtures.h"
#include "refs/Anniversaries.h"
#include "refs/CareLabels.h"
#include "refs/CurrencyList.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/GroupedFile.h"
#include "refs/HeaderLineTable.h"
#include "refs/TableFiles.h"
#include "shared/text/TextLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace mx::refs {
namespace {

bool HasLineEnd(std::u16string_view text) { return text.find_first_of(u"\r\n") != std::u16string_view::npos; }

// Runs every reader on the file and checks what each promises of its rows, whatever the bytes.
void ReadWithEveryReader(const std::filesystem::path& path) {
  for (const FixedColumnLayout* layout : {&kCountriesLayout, &kCountryAbbrLayout}) {
    if (auto list = ReadFixedColumnFile(path, *layout)) {
      for (const FixedColumnRow& row : list->rows) {
        ASSERT_LE(row.name.size(), layout->splitColumn);
        ASSERT_LE(row.name.size() + row.code.size(), kLongLine);
        ASSERT_FALSE(HasLineEnd(row.name) || HasLineEnd(row.code));
        ASSERT_EQ(TrimTrailingSpace(row.name), row.name);
        if (layout->stopAtEmptyCode) {
          ASSERT_FALSE(row.code.empty());
        }
      }
    }
  }
  std::size_t lines = 0;
  ReadGroupedFile(path, [&](std::u16string_view line) {
    ++lines;
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.find(u'\r'), std::u16string_view::npos);
    ASSERT_EQ(line.find(u'\0'), std::u16string_view::npos);
    if (auto city = CityAreaLineOf(line); city && city->entry) {
      ASSERT_LE(city->entry->city.size(), kCityNameLength);
    }
    if (auto emergency = EmergencyLineOf(line); emergency && emergency->entry) {
      ASSERT_LE(emergency->entry->place.size(), kPlaceLength);
      ASSERT_LE(emergency->entry->service.size(), kServiceLength);
      ASSERT_LE(emergency->entry->number.size(), kNumberLength);
    }
  });
  for (const HeaderLineFile& file : kHeaderLineFiles) {
    if (auto table = ReadHeaderLineTable(path, file.columns.size())) {
      ASSERT_TRUE(table->headings.empty() || table->headings.size() == file.columns.size());
      for (const auto& row : table->rows) ASSERT_EQ(row.size(), file.columns.size());
    }
  }
  if (auto list = ReadCurrencyList(path)) {
    for (const CurrencyRow& row : list->rows) {
      ASSERT_EQ(row.code.size(), kCurrencyCodeLength);
      ASSERT_LT(row.name.size(), kLongLine);
    }
  }
  if (auto labels = ReadCareLabels(path)) {
    for (const CareLabelHeading& heading : labels->headings) {
      ASSERT_GE(heading.group, 0);
      ASSERT_LT(heading.group, static_cast<int>(kCareLabelGroups));
    }
    for (const auto& group : labels->groups) {
      for (const PictureEntry& entry : group) ASSERT_GE(entry.firstImage, kFirstLabelImage);
    }
  }
  if (auto table = ReadAnniversaryTable(path)) {
    ASSERT_TRUE(table->headings.empty() || table->headings.size() == kAnniversaryColumns);
    for (const auto& row : table->rows) {
      ASSERT_FALSE(row.empty());
      for (std::u16string_view field : row) ASSERT_FALSE(field.empty() || field.find(u'\t') != std::u16string_view::npos);
    }
  }
}

std::string RandomBytes(std::size_t size, bool withZeros, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(withZeros ? 0 : 1, 255);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(byte(random));
  return bytes;
}

const std::u16string kSample =
    u"Canada                                   1\r\nNorway\t47\tOslo\t112\r\n100101Wash\r\n  0  0Heading\r\n"
    u"Year\tGift\tModern\r\n1st\t\tPaper\r\n";

TEST(BadInput, TruncatedFilesAtEveryLength) {
  auto folder = test::FreshFolder();
  const std::string whole = test::Utf16Le(kSample);
  for (std::size_t length = 1; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    ReadWithEveryReader(test::WriteFile(folder, "cut.dat", whole.substr(0, length)));
  }
}

TEST(BadInput, MisEncodedText) {
  auto folder = test::FreshFolder();
  const std::string misEncoded[] = {
      test::Utf16Le(kSample, false),                                   // UTF-16 without its mark
      "Z\xC3\xBCrich\tZ\xC3\xBCrich\r\n\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\r\n",  // UTF-8
      test::Utf16Le(u"\xD800\tabc\r\n\xDFFF\xDFFF\xDFFF\r\n"),         // lone surrogates
      std::string("\xFF\xFE") + "Canada\tOntario\r\n",                 // ANSI text behind a mark
      std::string("\xFE\xFF\0C\0a\0n\0\r\0\n", 12),                     // big-endian UTF-16
  };
  for (const std::string& bytes : misEncoded) ReadWithEveryReader(test::WriteFile(folder, "odd.dat", bytes));
}

TEST(BadInput, BinaryFiles) {
  auto folder = test::FreshFolder();
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    ReadWithEveryReader(test::WriteFile(folder, "binary.dat", RandomBytes(16384, seed % 2 == 0, seed)));
    ReadWithEveryReader(test::WriteFile(folder, "binary.dat", "\xFF\xFE" + RandomBytes(16384, seed % 2 == 0, seed)));
  }
}

TEST(BadInput, TenMegabyteFiles) {
  auto folder = test::FreshFolder();
  constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;
  ReadWithEveryReader(test::WriteFile(folder, "big.dat", RandomBytes(kTenMegabytes, false, 7)));
  ReadWithEveryReader(test::WriteFile(folder, "big.dat", test::Utf16Le(std::u16string(kTenMegabytes / 2, u'a'))));
  ReadWithEveryReader(test::WriteFile(folder, "big.dat", test::Utf16Le(std::u16string(kTenMegabytes / 2, u'\t') + u"\r\n")));
  ReadWithEveryReader(test::WriteFile(folder, "big.dat", std::string(kTenMegabytes, '\r')));
}

TEST(BadInput, AVeryLongLineReachesTheGroupedHandlerWhole) {
  auto folder = test::FreshFolder();
  const std::u16string line = u"Ottawa\tOntario\t" + std::u16string(4 * 1024 * 1024, u'6');
  std::size_t longest = 0;
  EXPECT_TRUE(ReadGroupedFile(test::WriteFile(folder, "long.dat", test::Utf16Le(line + u"\r\n")),
                              [&](std::u16string_view got) { longest = std::max(longest, got.size()); }));
  EXPECT_EQ(longest, line.size());
}

}  // namespace
}  // namespace mx::refs
