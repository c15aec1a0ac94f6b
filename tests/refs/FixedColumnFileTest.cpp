#include "RefsFixtures.h"
#include "refs/DataFolder.h"
#include "refs/FixedColumnFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mx::refs {
namespace {

using Rows = std::vector<FixedColumnRow>;

// A line of the name padded to the split column, then the code.
std::u16string Padded(std::u16string name, std::size_t split, std::u16string_view code) {
  name.resize(split, u' ');
  return name + std::u16string(code);
}

TEST(FixedColumnListOf, SplitsNameAndCodeAndKeepsTheCodeAsItemData) {
  const std::u16string text = Padded(u"Canada", 41, u"1") + u"\r\n" +
                              Padded(u"Anguilla", 41, u"1-264") + u"\r\n" +
                              Padded(u"C\u00F4te d'Ivoire", 41, u"225") + u"\r\n";
  EXPECT_EQ(FixedColumnListOf(text, kCountriesLayout).rows,
            (Rows{{u"Canada", u"1", 1}, {u"Anguilla", u"1-264", 1}, {u"C\u00F4te d'Ivoire", u"225", 225}}));
}

TEST(FixedColumnListOf, CodeTextKeepsItsBlanksAndTheNameLosesOnlyTrailingOnes) {
  const std::u16string text = Padded(u" Niue \t", 41, u" 683 ");
  EXPECT_EQ(FixedColumnListOf(text, kCountriesLayout).rows, (Rows{{u" Niue", u" 683 ", 683}}));
}

TEST(FixedColumnListOf, ALineWithNothingAfterTheSplitColumnEndsTheDialingCodes) {
  const std::u16string text = Padded(u"Canada", 41, u"1") + u"\r\n" + Padded(u"Nowhere", 41, u"") +
                              u"\r\n" + Padded(u"Norway", 41, u"47") + u"\r\n";
  EXPECT_EQ(FixedColumnListOf(text, kCountriesLayout).rows, (Rows{{u"Canada", u"1", 1}}));
}

TEST(FixedColumnListOf, CountryCodesGoOnPastAnEmptyCodeWithoutItemData) {
  const std::u16string text = Padded(u"Canada", 50, u"CA") + u"\r\n" + u"Antarctica\r\n" +
                              Padded(u"Norway", 50, u"NO") + u"\r\n";
  EXPECT_EQ(FixedColumnListOf(text, kCountryAbbrLayout).rows,
            (Rows{{u"Canada", u"CA", 0}, {u"Antarctica", u"", 0}, {u"Norway", u"NO", 0}}));
}

TEST(FixedColumnListOf, BlankLinesAreSkippedAndAOneOrTwoCharacterLineEndsTheReading) {
  const std::u16string canada = Padded(u"Canada", 41, u"1");
  const std::u16string norway = Padded(u"Norway", 41, u"47");
  for (std::u16string_view stop : {u" ", u"ab"}) {
    const std::u16string text = canada + u"\r\n\r\n\r\n" + norway + u"\r\n" + std::u16string(stop) +
                                u"\r\n" + canada + u"\r\n";
    EXPECT_EQ(FixedColumnListOf(text, kCountriesLayout).rows, (Rows{{u"Canada", u"1", 1}, {u"Norway", u"47", 47}}));
  }
}

TEST(FixedColumnListOf, ALineOf129CharactersKeeps127AndOneOf128StaysWhole) {
  const std::size_t split = kCountryAbbrLayout.splitColumn;
  const std::u16string code128 = std::u16string(128 - split - 1, u'9') + u"X";
  const std::u16string code129 = code128 + u"Y";
  FixedColumnList list =
      FixedColumnListOf(Padded(u"A", split, code128) + u"\r\n" + Padded(u"B", split, code129), kCountryAbbrLayout);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0].code, code128);
  EXPECT_EQ(list.rows[1].code, code128.substr(0, code128.size() - 1));
}

TEST(FixedColumnListOf, RowsStayValidWhenTheListIsCopiedOrMoved) {
  // A text this short lives inside its string object: rows that pointed into a string that moves
  // would break.
  FixedColumnList list = FixedColumnListOf(u"Niue", kCountryAbbrLayout);
  FixedColumnList copy = list;
  std::optional<FixedColumnList> moved = std::move(list);
  list = FixedColumnListOf(u"Fiji", kCountryAbbrLayout);
  EXPECT_EQ(copy.rows, (Rows{{u"Niue", u"", 0}}));
  EXPECT_EQ(moved->rows, (Rows{{u"Niue", u"", 0}}));
  EXPECT_EQ(list.rows, (Rows{{u"Fiji", u"", 0}}));
}

TEST(ReadFixedColumnFile, ReadsTheFileInTheDataFolderAndFailsWithoutIt) {
  auto folder = test::FreshFolder();
  test::ProgramFolderScope scope(folder);
  const auto path = DataFilePath(kCountriesLayout.fileName);
  EXPECT_EQ(ReadFixedColumnFile(path, kCountriesLayout), std::nullopt);
  test::WriteFile(folder, "Countries.dat", test::Utf16Le(Padded(u"Norway", 41, u"47") + u"\r\n"));
  auto list = ReadFixedColumnFile(path, kCountriesLayout);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->rows, (Rows{{u"Norway", u"47", 47}}));
  test::WriteFile(folder, "Countries.dat", std::string("\xFF\xFE\0\0", 4) + "Norway");
  EXPECT_EQ(ReadFixedColumnFile(path, kCountriesLayout), std::nullopt);
}

}  // namespace
}  // namespace mx::refs
