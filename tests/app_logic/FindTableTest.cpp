#include "app/logic/FindTable.h"
#include "app/logic/FindText.h"
#include "app/logic/RecentFinds.h"
#include "shared/settings/SettingsStore.h"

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

// A name found once in its section, at its first row (a city with two area codes), but once in
// each section; an empty name not at all. Where sections are found, a row is its section's first.
TEST(FindTableReferenceRows, ANameIsFoundOnceInEachSectionAtItsFirstRow) {
  const refs::ReferenceSections cities{{u"Alabama", {}, {{u"Athens", u"256"}, {u"Athens", u"938"}, {u"", u"1"}}},
                                       {u"Georgia", {}, {{u"Athens", u"706"}}}};
  FindTable table;
  table.AddReferenceRows(u"City area codes", cities, {.sectionInLabel = true});
  table.AddReferenceRows(u"Countries", {{u"Japan", {}, {{u"Nationwide", u"Police"}, {u"Nationwide", u"Fire"}}}},
                         {.nameColumn = -1});
  struct Row {
    std::u16string label, key, section, name;
    int row;
  };
  std::vector<Row> rows;
  for (const FindEntry& e : table.Entries()) rows.push_back({e.label, e.key, e.place.section, e.place.name, e.place.row});
  const std::vector<Row> expected{
      {u"Athens, Alabama (City area codes)", u"row:City area codes:Alabama:Athens", u"Alabama", u"Athens", 0},
      {u"Athens, Georgia (City area codes)", u"row:City area codes:Georgia:Athens", u"Georgia", u"Athens", 0},
      {u"Japan (Countries)", u"row:Countries:Japan:Japan", u"Japan", u"", 0},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].label, expected[i].label);
    EXPECT_EQ(rows[i].key, expected[i].key);
    EXPECT_EQ(rows[i].section, expected[i].section);
    EXPECT_EQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].row, expected[i].row);
  }
  // The other cells find a row only where the table says so.
  EXPECT_TRUE(table.Matches(u"938", {}).empty());
  table.AddReferenceRows(u"Wedding anniversary gifts", {{u"", {}, {{u"25th", u"Silver", u"Silver"}}}}, {.everyCellFinds = true});
  EXPECT_EQ(Labels(table.Matches(u"silver", {}), 9), (std::vector<std::u16string>{u"25th (Wedding anniversary gifts)"}));
}

// A malformed list is read as none; remembering starts it anew, newest first and bounded.
TEST(RecentFindsTest, ReadsWellFormedListsAndRemembersNewestFirst) {
  EXPECT_EQ(ReadRecentFinds(u"country:Japan;home:Options"), (std::vector<std::u16string>{u"country:Japan", u"home:Options"}));
  for (std::u16string_view malformed : {u"country:Japan;", u";home:Options", u"unit:Length:in", u"country:", u"home:A;home:A",
                                        u"home:1;home:2;home:3;home:4;home:5;home:6;home:7;home:8;home:9"}) {
    EXPECT_TRUE(ReadRecentFinds(malformed).empty()) << Narrow(malformed);
  }
  EXPECT_EQ(RememberFind(u"country:Japan;home:Options", u"home:Options"), u"home:Options;country:Japan");
  EXPECT_EQ(RememberFind(u"garbage;", u"country:Japan"), u"country:Japan");
  std::u16string full = u"home:1;home:2;home:3;home:4;home:5;home:6;home:7;home:8";
  EXPECT_EQ(RememberFind(full, u"home:9"), u"home:9;home:1;home:2;home:3;home:4;home:5;home:6;home:7");
  // Long keys: the oldest go until the text fits the settings' length of a list.
  std::u16string longText;
  for (char16_t c = u'a'; c < u'a' + 4; ++c) longText += (longText.empty() ? u"" : u";") + (u"row:" + std::u16string(150, c));
  const std::u16string kept = RememberFind(longText, u"home:Options");
  EXPECT_LE(kept.size(), kRecentTextLength);
  EXPECT_EQ(ReadRecentFinds(kept).size(), 4u);
  EXPECT_EQ(ReadRecentFinds(kept).front(), u"home:Options");
}

}  // namespace
}  // namespace mx
