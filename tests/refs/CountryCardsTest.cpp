#include "refs/ClothingSizes.h"
#include "refs/CountryCards.h"
#include "refs/FixedColumnFile.h"

#include "RefsFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace mx::refs {
namespace {

const std::filesystem::path kStage = MX_STAGE_DIR;

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

class CountryJoinOfShippedFiles : public ::testing::Test {
 protected:
  test::ProgramFolderScope folder_{kStage};
  CountryJoin join_ = CountryJoin::Read();
};

// Nothing is dropped in silence: every country a file names is a country of the join, and every
// country of the dialing codes is on a card.
TEST_F(CountryJoinOfShippedFiles, EveryNameAFileGivesMatchesACountry) {
  std::vector<std::string> unmatched;
  for (const UnmatchedName& name : join_.Unmatched()) unmatched.push_back(Utf8(name.file) + ": " + Utf8(name.name));
  EXPECT_EQ(unmatched, std::vector<std::string>{});

  const auto dialing = ReadFixedColumnFile(kStage / "Countries.dat", kCountriesLayout);
  ASSERT_TRUE(dialing);
  std::vector<std::string> lost;
  for (const FixedColumnRow& row : dialing->rows) {
    const CountryCard* card = join_.Find(row.name);
    if (!card || std::find(card->dialingCodes.begin(), card->dialingCodes.end(), row.code) == card->dialingCodes.end())
      lost.push_back(Utf8(row.name));
  }
  EXPECT_EQ(lost, std::vector<std::string>{});
  EXPECT_EQ(join_.Countries().size(), 251u) << "the 249 ISO countries, Ascension Island and Kosovo";
}

TEST_F(CountryJoinOfShippedFiles, ACardHoldsWhatEachFileSaysOfItsCountry) {
  const CountryCard* france = join_.Find(u"France");
  ASSERT_TRUE(france);
  EXPECT_EQ(france->alpha2, u"FR");
  EXPECT_EQ(france->alpha3, u"FRA");
  EXPECT_EQ(france->numeric, u"250");
  EXPECT_EQ(france->dialingCodes, std::vector<std::u16string>{u"33"});
  EXPECT_EQ(france->voltage, u"230 V");
  EXPECT_EQ(france->frequency, u"50 Hz");
  EXPECT_EQ(france->sockets, (std::vector<char16_t>{u'C', u'E'}));
  EXPECT_EQ(france->taxSheet, TaxSheet::Europe);
  EXPECT_EQ(france->tax, u"20%");
  EXPECT_EQ(france->currency, u"EUR");
  EXPECT_EQ(france->currencyName, u"Euro");
  EXPECT_EQ(france->euroReplaced, u"FRF");
  EXPECT_EQ(france->dvdRegion, u"2");
  EXPECT_EQ(france->tvStandards, u"DVB-T");
  EXPECT_EQ(france->sizeColumns, (std::vector<std::u16string_view>{u"FR", u"France", u"Europe"}));
  ASSERT_FALSE(france->emergency.empty());

  const CountryCard* dominican = join_.Find(u"Dominican Republic");
  ASSERT_TRUE(dominican);
  EXPECT_EQ(dominican->dialingCodes, (std::vector<std::u16string>{u"1-809", u"1-829", u"1-849"}));

  const CountryCard* canada = join_.Find(u"Canada");
  ASSERT_TRUE(canada);
  EXPECT_EQ(canada->taxSheet, TaxSheet::Canada);
  EXPECT_EQ(join_.Find(u"United States")->taxSheet, TaxSheet::Usa);
  EXPECT_EQ(join_.Find(u"Japan")->tvStandards, u"") << "the scan tables have no file of Japan's";

  // A place with a calling code but no ISO entry has a card without ISO codes.
  const CountryCard* kosovo = join_.Find(u"Kosovo");
  ASSERT_TRUE(kosovo);
  EXPECT_EQ(kosovo->alpha2, u"");
  EXPECT_EQ(kosovo->dialingCodes, std::vector<std::u16string>{u"383"});
}

TEST_F(CountryJoinOfShippedFiles, AFilesOwnSpellingFindsTheCountry) {
  EXPECT_EQ(join_.Find(u"Bosnia-Herzegovina"), join_.Find(u"Bosnia and Herzegovina"));
  EXPECT_EQ(join_.Find(u"Bosnia-Herzegovina")->voltage, u"230 V");
  EXPECT_EQ(join_.Find(u"Saint Helena and Tristan da Cunha")->alpha2, u"SH");
  EXPECT_EQ(join_.Find(u"Atlantis"), nullptr);
}

// Every heading of the size sheets that names a place stands for a country on the cards.
TEST(SizeColumns, EverySizeHeadingOfAPlaceNamesACountry) {
  const std::set<std::u16string_view> notPlaces = {u"Size", u"Height", u"Weight", u"Age", u"Height (cm)",
                                                   u"International"};
  const std::set<std::u16string_view> countries = {u"US", u"GB", u"FR", u"IT", u"DE", u"AU", u"JP", u"KR"};
  std::set<std::u16string_view> named;
  for (const std::u16string_view alpha2 : countries) {
    for (const std::u16string_view heading : SizeColumnsOf(alpha2, u"")) named.insert(heading);
  }
  named.insert(SizeColumnsOf(u"NL", u"Europe").at(0));
  for (const SizeTable& table : SizeTables()) {
    for (const std::u16string_view heading : table.headings) {
      if (!notPlaces.contains(heading)) {
        EXPECT_TRUE(named.contains(heading)) << Utf8(heading);
      }
    }
  }
}

}  // namespace
}  // namespace mx::refs
