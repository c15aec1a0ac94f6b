#include "RefsFixtures.h"
#include "refs/EntryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::refs {
namespace {

using test::Utf16Le;

std::vector<CityAreaEntry> Cities(const CityAreaStore& store, std::u16string_view group) {
  std::vector<CityAreaEntry> entries;
  for (const CityAreaEntry& entry : store.EntriesOf(group)) entries.push_back(entry);
  return entries;
}

TEST(CityAreaStore, GroupsDifferingInCaseMakeOneChoiceShowingOnlyTheFirstSpellingsEntries) {
  const CityAreaStore store = CityAreaStoreOf(Utf16Le(
      u"Houston\tTexas\t713\r\n"
      u"Austin\tTEXAS\t512\r\n"
      u"Dallas\tTexas\t214\r\n"
      u"Ottawa\tOntario\t613\r\n"
      u"El Paso\ttexas\t915\r\n"));
  EXPECT_EQ(store.Groups(), (std::vector<std::u16string>{u"Texas", u"Ontario"}));
  EXPECT_EQ(Cities(store, u"Texas"), (std::vector<CityAreaEntry>{{u"Houston", 713}, {u"Dallas", 214}}))
      << "file order, and nothing stored under TEXAS or texas";
  EXPECT_EQ(Cities(store, u"TEXAS"), (std::vector<CityAreaEntry>{{u"Austin", 512}}));
  EXPECT_EQ(store.EntryCount(), 5u);
}

TEST(CityAreaStore, ALineWithoutCodeOffersItsGroupWithNoEntry) {
  const CityAreaStore store = CityAreaStoreOf(Utf16Le(
      u"Nowhere\tYukon\r\n"
      u"Lonely\r\n"
      u"\t\tOttawa\tOntario\t613\r\n"
      u"A city name that is longer than thirty-one characters\tOntario\t0613\r\n"));
  EXPECT_EQ(store.Groups(), (std::vector<std::u16string>{u"Yukon", u"Ontario"}));
  EXPECT_TRUE(Cities(store, u"Yukon").empty());
  EXPECT_EQ(Cities(store, u"Ontario"),
            (std::vector<CityAreaEntry>{{u"Ottawa", 613}, {u"A city name that is longer than", 613}}));
}

TEST(EmergencyStore, ACountryAloneIsOfferedAndKeepsNoEntry) {
  const EmergencyStore store = ReadEmergencyStore(
      test::WriteFile(test::FreshFolder(), "EmerNums.dat",
                      Utf16Le(u"Chad\r\n"
                              u"France\tNationwide\tPolice\t17\r\n"
                              u"France\tNationwide\tAmbulance\r\n"
                              u"Germany\tNationwide\tFire\t1123456789\r\n")));
  EXPECT_EQ(store.Groups(), (std::vector<std::u16string>{u"Chad", u"France", u"Germany"}));
  EXPECT_TRUE(store.EntriesOf(u"Chad").empty());
  EXPECT_EQ(store.EntriesOf(u"Germany"), (std::vector<EmergencyEntry>{{u"Nationwide", u"Fire", u"1123456"}})) << "7 characters of the number";
  EXPECT_EQ(store.EntryCount(), 2u);
}

TEST(EntryStores, AFileThatCannotBeReadGivesEmptyStores) {
  const std::filesystem::path folder = test::FreshFolder();
  for (const std::filesystem::path& path :
       {folder / "missing.dat", test::WriteFile(folder, "marked.dat", std::string("\xFF\xFE\0\0", 4))}) {
    EXPECT_TRUE(ReadCityAreaStore(path).Groups().empty());
    EXPECT_EQ(ReadEmergencyStore(path).EntryCount(), 0u);
  }
}

}  // namespace
}  // namespace mx::refs
