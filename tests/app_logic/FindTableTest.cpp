#include "app/logic/FindTable.h"
#include "app/logic/FindText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx {
namespace {

std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

std::vector<std::u16string> Labels(const std::vector<const FindEntry*>& matches, std::size_t count) {
  std::vector<std::u16string> labels;
  for (std::size_t i = 0; i < matches.size() && i < count; ++i) labels.push_back(matches[i]->label);
  return labels;
}

TEST(FindTextTest, RanksWholeNamesThenWholeWordsThenPrefixesThenTheRest) {
  struct Case {
    std::u16string_view name, query;
    MatchRank rank;
  };
  const Case cases[] = {
      {u"inch", u"inch", MatchRank::WholeName},
      {u"cubic inch", u"inch", MatchRank::WholeWord},
      {u"in²", u"in", MatchRank::WholeWord},  // a sign ends a word
      {u"in hg (32f)", u"in hg", MatchRank::WholeWord},
      {u"mi (nautical, us)", u"nautical", MatchRank::WholeWord},
      {u"inches", u"inch", MatchRank::WordPrefix},
      {u"square inches", u"inch", MatchRank::WordPrefix},
      {u"mi (nautical, us)", u"(naut", MatchRank::WordPrefix},
      {u"tin inch", u"in", MatchRank::WordPrefix},  // the best place counts, not the first
      {u"bits", u"it", MatchRank::Substring},
      {u"bits", u"bytes", MatchRank::None},
      {u"bits", u"", MatchRank::None},
  };
  for (const Case& c : cases) EXPECT_EQ(RankOf(c.name, c.query), c.rank) << Narrow(c.name) << " / " << Narrow(c.query);
}

TEST(FindTextTest, FoldsCaseAccentsAndSpaces) {
  EXPECT_EQ(FoldForFind(u"  C\u00F4te  D'Ivoire \t"), u"cote d'ivoire");
  EXPECT_EQ(FoldForFind(u"S\u00C3O TOM\u00C9 \u00C5LAND \u00D8RESUND"), u"sao tome aland oresund");
  EXPECT_EQ(FoldForFind(u"\u00B5m \u00B0C m\u00B2"), u"\u00B5m \u00B0c m\u00B2");  // signs stay
  EXPECT_EQ(FoldForFind(u"   "), u"");
}

// The units come from the unit tables, by list name, spelled name and symbol, each once.
TEST(FindTableTest, FindsUnitsByEveryNameBestFirst) {
  FindTable table;
  table.AddUnits();
  const auto inch = table.Matches(u"inch", {});
  ASSERT_FALSE(inch.empty());
  EXPECT_EQ(inch[0]->label, u"inches (Length)");
  EXPECT_EQ(inch[0]->category, 2);
  EXPECT_EQ(inch[0]->name, u"in");
  EXPECT_EQ(inch[0]->key, u"unit:Length:in");
  EXPECT_EQ(Labels(inch, 3), (std::vector<std::u16string>{u"inches (Length)", u"cubic inches (Volume)", u"square inches (Area)"}));

  EXPECT_EQ(Labels(table.Matches(u"MPH", {}), 1), (std::vector<std::u16string>{u"miles per hour (Speed)"}));
  EXPECT_EQ(Labels(table.Matches(u"fahrenheit", {}), 1), (std::vector<std::u16string>{u"degrees Fahrenheit (Temperature)"}));
  EXPECT_EQ(Labels(table.Matches(u"hundredweight", {}), 2),
            (std::vector<std::u16string>{u"hundredweight (UK-long) (Mass)", u"hundredweight (US-short) (Mass)"}));
  std::size_t units = 0;
  for (const FindEntry& entry : table.Entries()) units += entry.kind == FindKind::Unit;
  EXPECT_EQ(units, table.Entries().size());
  EXPECT_TRUE(table.Matches(u"  ", {}).empty());
  EXPECT_TRUE(table.Matches(u"zzzz", {}).empty());
}

class FindTableOfFixtures : public testing::Test {
 protected:
  FindTableOfFixtures() {
    const refs::CurrencyRow currencies[] = {{u"CAD", u"Canadian Dollar"}, {u"EUR", u"Euro"}, {u"JPY", u"Yen"}};
    std::vector<refs::CountryCard> countries(3);
    countries[0].name = u"Canada";
    countries[1].name = u"Japan";
    countries[2].name = u"C\u00F4te d'Ivoire";
    const std::u16string_view calculators[] = {u"Euro fixed rate conversion", u"Humidex"};
    const std::u16string_view references[] = {u"International dialing codes", u"Country card"};
    table_.AddScreens(FindKind::Calculator, u"Calculations", calculators);
    table_.AddScreens(FindKind::Reference, u"References", references);
    table_.AddCurrencies(currencies);
    table_.AddCountries(countries, u"Country card");
  }
  FindTable table_;
};

TEST_F(FindTableOfFixtures, FindsCurrenciesCountriesAndScreens) {
  const auto jpy = table_.Matches(u"jpy", {});
  ASSERT_EQ(jpy.size(), 1u);
  EXPECT_EQ(jpy[0]->label, u"Yen (JPY)");
  EXPECT_EQ(jpy[0]->kind, FindKind::Currency);
  EXPECT_EQ(jpy[0]->name, u"JPY");
  EXPECT_EQ(Labels(table_.Matches(u"japan", {}), 9), (std::vector<std::u16string>{u"Japan (Country card)"}));
  EXPECT_EQ(Labels(table_.Matches(u"cote", {}), 9), (std::vector<std::u16string>{u"C\u00F4te d'Ivoire (Country card)"}));
  // "Euro" names the currency whole, the calculator by a word of it.
  EXPECT_EQ(Labels(table_.Matches(u"euro", {}), 9),
            (std::vector<std::u16string>{u"Euro (EUR)", u"Euro fixed rate conversion (Calculations)"}));
  const auto humidex = table_.Matches(u"humi", {});
  ASSERT_EQ(humidex.size(), 1u);
  EXPECT_EQ(humidex[0]->kind, FindKind::Calculator);
  EXPECT_EQ(humidex[0]->index, 1);
  EXPECT_EQ(humidex[0]->key, u"calculator:Humidex");
  EXPECT_EQ(table_.Find(u"calculator:Humidex"), humidex[0]);
  EXPECT_EQ(table_.Find(u"calculator:Gone"), nullptr);
}

// Recent choices lead among matches of one rank, never over a better match; favourites lead
// every match.
TEST_F(FindTableOfFixtures, FavouritesFirstThenRecentChoicesAmongEquals) {
  // "ca": the start of a word of Canadian Dollar, Canada and Country card.
  const std::vector<std::u16string> tableOrder{u"Country card (References)", u"Canadian Dollar (CAD)",
                                               u"Canada (Country card)"};
  EXPECT_EQ(Labels(table_.Matches(u"ca", {}), 9), tableOrder);
  FindPreferences recent{{}, {u"currency:CAD", u"country:Canada"}};
  EXPECT_EQ(Labels(table_.Matches(u"ca", recent), 9),
            (std::vector<std::u16string>{u"Canadian Dollar (CAD)", u"Canada (Country card)", u"Country card (References)"}));
  // "euro" names the currency whole, the calculator by a word: a recent choice does not change that,
  // a favourite does.
  const std::u16string euroCalculator = u"calculator:Euro fixed rate conversion";
  EXPECT_EQ(Labels(table_.Matches(u"euro", {{}, {euroCalculator}}), 9),
            (std::vector<std::u16string>{u"Euro (EUR)", u"Euro fixed rate conversion (Calculations)"}));
  FindPreferences favourite{{euroCalculator}, {}};
  EXPECT_EQ(Labels(table_.Matches(u"euro", favourite), 9),
            (std::vector<std::u16string>{u"Euro fixed rate conversion (Calculations)", u"Euro (EUR)"}));
  // A favourite the text does not match stays out.
  EXPECT_EQ(Labels(table_.Matches(u"japan", favourite), 9), (std::vector<std::u16string>{u"Japan (Country card)"}));
}

}  // namespace
}  // namespace mx
