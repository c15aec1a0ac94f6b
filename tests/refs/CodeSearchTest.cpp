#include "refs/CodeSearch.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mx::refs {
namespace {

const std::filesystem::path kStage = MX_STAGE_DIR;
constexpr std::u16string_view kDialingNotFound = u"Cannot find IDD code %d.";
constexpr std::u16string_view kAreaNotFound = u"Cannot find area code %d.";

struct FindCase {
  const char* what;
  std::vector<std::int32_t> codes;
  std::optional<int> selected;
  std::int32_t code;
  std::optional<int> found;
};

TEST(FindCodeFrom, ProbesEachItemOnceFromAfterTheSelectionRoundToIt) {
  const FindCase cases[] = {
      {"the next match after the selection", {5, 7, 5}, 0, 5, 2},
      {"wraps to the top", {5, 7, 5}, 2, 5, 0},
      {"the selected item itself comes last", {5, 7, 5}, 1, 7, 1},
      {"from the top with nothing selected", {5, 7, 5}, std::nullopt, 5, 0},
      {"a selection past the items counts as none", {5, 7, 5}, 9, 7, 1},
      {"no match ends after one round", {5, 7, 5}, 1, 93, std::nullopt},
      {"an empty list", {}, std::nullopt, 93, std::nullopt},
  };
  for (const FindCase& c : cases) EXPECT_EQ(FindCodeFrom(c.codes, c.selected, c.code), c.found) << c.what;
}

class DialingCodeSearch : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<FixedColumnList> read = ReadFixedColumnFile(kStage / "Countries.dat", kCountriesLayout);
    ASSERT_TRUE(read);
    list_ = std::move(*read);
    for (const FixedColumnRow& row : list_.rows) codes_.push_back(row.itemData);
  }
  std::u16string_view Code(int item) const { return list_.rows[static_cast<std::size_t>(item)].code; }
  std::u16string_view Name(int item) const { return list_.rows[static_cast<std::size_t>(item)].name; }

  FixedColumnList list_;
  std::vector<std::int32_t> codes_;
};

TEST_F(DialingCodeSearch, Find93AtTheStartFindsTheSelectedAfghanistan) {
  CodeSearch search;
  const CodeSearch::Result result = search.Find(93, codes_, 0);  // item 0 is selected at the start
  EXPECT_EQ(result.outcome, CodeSearch::Outcome::Found);
  ASSERT_EQ(result.item, 0);
  EXPECT_EQ(Name(0), u"Afghanistan");
  EXPECT_TRUE(search.FindAgainEnabled());
  EXPECT_EQ(search.LastCode(), 93);
}

TEST_F(DialingCodeSearch, Find1AndFindAgainStepThroughEveryCodeOneAndWrap) {
  CodeSearch search;
  const CodeSearch::Result first = search.Find(1, codes_, 0);
  ASSERT_EQ(first.outcome, CodeSearch::Outcome::Found);
  std::vector<std::u16string_view> visited{Code(*first.item)};
  std::optional<int> selected = first.item;
  for (int step = 0; step < 29; ++step) {
    selected = search.FindAgain(codes_, selected);
    ASSERT_TRUE(selected);
    visited.push_back(Code(*selected));
  }
  EXPECT_EQ(visited, (std::vector<std::u16string_view>{
                         u"1-684", u"1-264", u"1-268", u"1-242", u"1-246", u"1-441", u"1",     u"1-345",
                         u"1-767", u"1-809", u"1-829", u"1-849", u"1-473", u"1-671", u"1-658", u"1-876",
                         u"1-664", u"1-670", u"1-787", u"1-939", u"1-869", u"1-758", u"1-784", u"1-721",
                         u"1-868", u"1-649", u"1",     u"1-284", u"1-340", u"1-684"}))
      << "American Samoa to the U.S. Virgin Islands, then American Samoa again";
}

TEST_F(DialingCodeSearch, Find999IsNotFoundAndDisablesFindAgain) {
  CodeSearch search;
  ASSERT_EQ(search.Find(93, codes_, 0).outcome, CodeSearch::Outcome::Found);
  const CodeSearch::Result result = search.Find(999, codes_, 0);
  EXPECT_EQ(result.outcome, CodeSearch::Outcome::NotFound);
  EXPECT_EQ(result.item, std::nullopt);
  EXPECT_FALSE(search.FindAgainEnabled());
  EXPECT_EQ(CodeMessage(kDialingNotFound, search.LastCode()), u"Cannot find IDD code 999.");
  EXPECT_EQ(search.FindAgain(codes_, 0), std::nullopt);
}

TEST(CodeSearch, ACodeOfNoneSearchesNothingAndChangesNothing) {
  const std::vector<std::int32_t> codes = {93, 355};
  CodeSearch search;
  EXPECT_EQ(search.Find(kNoCode, codes, 0).outcome, CodeSearch::Outcome::NotSearched);
  EXPECT_FALSE(search.FindAgainEnabled());
  EXPECT_EQ(search.FindAgain(codes, 0), std::nullopt) << "no earlier search";
  ASSERT_EQ(search.Find(355, codes, 0).item, 1);
  EXPECT_EQ(search.Find(kNoCode, codes, 1).outcome, CodeSearch::Outcome::NotSearched);
  EXPECT_TRUE(search.FindAgainEnabled());
  EXPECT_EQ(search.LastCode(), 355);
}

TEST(CodeSearch, AnEmptyListReportsTheCodeAndReturns) {
  CodeSearch search;
  const CodeSearch::Result result = search.Find(93, {}, std::nullopt);
  EXPECT_EQ(result.outcome, CodeSearch::Outcome::NotFound);
  EXPECT_EQ(CodeMessage(kAreaNotFound, 93), u"Cannot find area code 93.");
}

TEST(FindCodeDialog, ReadsTheTypedCodeOrKeepsTheOneItWasGiven) {
  EXPECT_EQ(FindCodeFieldText(kNoCode), u"");
  EXPECT_EQ(FindCodeFieldText(93), u"93");
  EXPECT_EQ(FindCodeOfField(u"0093", kNoCode), 93) << "leading zeros";
  EXPECT_EQ(FindCodeOfField(u"", 212), 212) << "an empty field keeps the earlier code";
  EXPECT_EQ(FindCodeOfField(u"", kNoCode), kNoCode) << "with no earlier code nothing is searched";
  EXPECT_EQ(FindCodeOfField(u"99999999", kNoCode), 99999999);
}

TEST(CityCodeSearch, OnlyTheGroupShownIsSearched) {
  const CityAreaStore store = ReadCityAreaStore(kStage / "CityArea.dat");
  std::vector<std::int32_t> alabama;
  for (const CityAreaEntry& entry : store.EntriesOf(u"Alabama")) alabama.push_back(entry.areaCode);
  ASSERT_FALSE(alabama.empty());
  CodeSearch search;
  EXPECT_EQ(search.Find(205, alabama, std::nullopt).outcome, CodeSearch::Outcome::Found);
  EXPECT_EQ(search.Find(659, alabama, std::nullopt).outcome, CodeSearch::Outcome::Found);
  EXPECT_EQ(search.Find(212, alabama, std::nullopt).outcome, CodeSearch::Outcome::NotFound) << "a New York code";
  EXPECT_EQ(CodeMessage(kAreaNotFound, search.LastCode()), u"Cannot find area code 212.");
}

}  // namespace
}  // namespace mx::refs
