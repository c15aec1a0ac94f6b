#include "units/UnitNames.h"
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace mx::units {
namespace {

int CategoryNamed(std::u16string_view name) {
  for (int id = 0; id < kCategoryCount; ++id)
    if (CategoryName(id) == name) return id;
  return -1;
}

// A symbol or spelled name naming a unit the tables lack would be dropped without a word; a
// unit spelled twice would show twice in the find list.
TEST(UnitNamesTest, EverySymbolAndSpelledNameNamesAUnitOfTheTables) {
  for (const auto names : {UnitSymbols(), UnitSpelledNames()}) {
    std::set<std::pair<int, std::u16string_view>> spelled;
    for (const UnitSymbol& symbol : names) {
      const std::string text(symbol.symbol.begin(), symbol.symbol.end());
      const int category = CategoryNamed(symbol.category);
      ASSERT_GE(category, 0) << text;
      bool found = false;
      for (const UnitRow& unit : CategoryTables()[static_cast<std::size_t>(category)].units) found |= unit.name == symbol.unit;
      EXPECT_TRUE(found) << text;
      if (names.data() == UnitSpelledNames().data()) {
        EXPECT_TRUE(spelled.insert({category, symbol.unit}).second) << text;
      }
    }
  }
}

// The exact spelling decides between units that differ only in letter case; loose spellings
// name them all.
TEST(UnitNamesTest, ExactSpellingsWinOverLooseOnes) {
  constexpr int kFrequency = 13;
  EXPECT_EQ(UnitsNamed(u"MHz"), (std::vector<UnitRef>{{kFrequency, 3}}));
  EXPECT_EQ(UnitsNamed(u"mHz"), (std::vector<UnitRef>{{kFrequency, 0}}));
  EXPECT_EQ(UnitsNamed(u"MHZ"), (std::vector<UnitRef>{{kFrequency, 0}, {kFrequency, 3}}));
  EXPECT_EQ(UnitsNamed(u"l / 100 KM"), (std::vector<UnitRef>{{16, 0}}));
  EXPECT_TRUE(UnitsNamed(u"").empty());
}

}  // namespace
}  // namespace mx::units
