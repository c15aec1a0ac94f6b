#include "CurrencyTestServices.h"
#include "currency/logic/CurrencyAddresses.h"
#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesStore.h"
#include "platform/core/Registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace mx::currency {
namespace {

using test::RatesFileOf14April2014;
using test::FileText;
using test::WriteBytes;

// 12 May 2011 23:59:00 UTC.
constexpr std::time_t kReleaseTime = 1305244740;

void SetModified(const std::filesystem::path& path, std::time_t seconds, long microseconds = 0) {
  const timeval times[2] = {{seconds, microseconds}, {seconds, microseconds}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
}

class RatesStoreTest : public test::CurrencyTest {
 protected:
  RatesStoreTest() { WriteBytes(InstalledCopy(), RatesFileOf14April2014()); }
  const std::string kUsersOwn = "the user's own copy";
};

TEST_F(RatesStoreTest, TheUsersCopyLiesInTheApplicationDataFolder) {
  const RatesStore store;
  EXPECT_EQ(store.path(), UserCopy());
  EXPECT_TRUE(std::filesystem::is_directory(folders.applicationData));
  EXPECT_EQ(store.Date(), clock.now);
  EXPECT_TRUE(store.Rates().empty());
}

TEST_F(RatesStoreTest, RefreshReplacesACopyWrittenUpTo12May2011AndKeepsALaterOne) {
  struct Case {
    const char* when;
    std::time_t seconds;
    long microseconds;
    bool replaced;
  };
  for (const Case& c : {Case{"a minute before", kReleaseTime - 60, 0, true}, Case{"at the minute", kReleaseTime, 0, true},
                        Case{"a microsecond after", kReleaseTime, 1, false},
                        Case{"a minute after", kReleaseTime + 60, 0, false}}) {
    SCOPED_TRACE(c.when);
    WriteBytes(UserCopy(), kUsersOwn);
    SetModified(UserCopy(), c.seconds, c.microseconds);
    RatesStore store;
    store.Refresh();
    EXPECT_EQ(FileText(UserCopy()), c.replaced ? RatesFileOf14April2014() : kUsersOwn);
  }
}

TEST_F(RatesStoreTest, RefreshCopiesTheInstalledFileWhenTheCopyIsMissingOrEmpty) {
  RatesStore store;
  store.Refresh();
  EXPECT_EQ(FileText(UserCopy()), RatesFileOf14April2014());

  WriteBytes(UserCopy(), "");
  SetModified(UserCopy(), kReleaseTime + 3600);
  store.Refresh();
  EXPECT_EQ(FileText(UserCopy()), RatesFileOf14April2014());
  EXPECT_EQ(UserFolderFiles(), std::vector<std::string>{"exchange_eng.csv"});
}

// The commands' reading: the rates Refresh and Load would give, with nothing written.
TEST_F(RatesStoreTest, LoadAsRefreshedReadsWhatRefreshWouldPlaceWithoutWritingIt) {
  const double installedHkd = [] {
    RatesStore installed;
    installed.Refresh();
    installed.Load();
    return installed.Rate(u"HKD");
  }();
  std::filesystem::remove(UserCopy());
  RatesStore fresh;
  EXPECT_EQ(fresh.LoadAsRefreshed(), RatesLoad::Loaded);
  EXPECT_EQ(fresh.Rate(u"HKD"), installedHkd);
  EXPECT_FALSE(std::filesystem::exists(UserCopy()));

  // An old release's copy reads as the installed file; a later one as itself.
  WriteBytes(UserCopy(), "the 2011 copy");
  SetModified(UserCopy(), kReleaseTime);
  RatesStore old;
  EXPECT_EQ(old.LoadAsRefreshed(), RatesLoad::Loaded);
  EXPECT_EQ(old.Rate(u"HKD"), installedHkd);
  EXPECT_EQ(FileText(UserCopy()), "the 2011 copy");
  SetModified(UserCopy(), kReleaseTime + 60);
  RatesStore later;
  EXPECT_EQ(later.LoadAsRefreshed(), RatesLoad::Loaded);
  EXPECT_EQ(later.Rate(u"HKD"), 0.0);

  std::filesystem::remove(UserCopy());
  std::filesystem::remove(InstalledCopy());
  EXPECT_EQ(RatesStore().LoadAsRefreshed(), RatesLoad::Missing);
}

TEST_F(RatesStoreTest, LoadingTheInstalledFileGivesTheDefaultScreensCrossRates) {
  RatesStore store;
  store.Refresh();
  ASSERT_EQ(store.Load(), RatesLoad::Loaded);
  EXPECT_EQ(store.Date(), (platform::DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));
  EXPECT_EQ(RateText(store.CrossRate(u"USD", u"CAD")), u"1.097000");
  EXPECT_EQ(RateText(store.CrossRate(u"USD", u"HKD")), u"7.753362");
  EXPECT_EQ(RateText(store.CrossRate(u"USD", u"EUR")), u"0.723376");
  EXPECT_EQ(RateText(store.CrossRate(u"USD", u"CNY")), u"6.218821");
}

TEST_F(RatesStoreTest, CrossRatesAreOneOverTheTargetTimesTheSourceAndZeroWhenEitherIsMissing) {
  WriteBytes(UserCopy(), "#\n#\n#\n#\n#\n#\nDate, ISO, 1, 2, 3, 4, 5, 6, 2014-04-14\nUS, USD,1,1,1,1,1,1,1.25\n9\n10\n11\n"
                         "Euro, EUR,1,1,1,1,1,1,1.5\nNone, ZZZ,1,1,1,1,1,1,0\nHuge, HUG,1,1,1,1,1,1,1e300\n"
                         "Tiny, TIN,1,1,1,1,1,1,1e-300\n");
  RatesStore store;
  ASSERT_EQ(store.Load(), RatesLoad::Loaded);
  const double expected = 1.0 / 1.5 * 1.25;
  EXPECT_EQ(store.CrossRate(u"USD", u"EUR"), expected);
  EXPECT_NE(1.25 / 1.5, expected) << "the order of the operations shows in the last bit";
  EXPECT_EQ(store.CrossRate(u"XXX", u"EUR"), 0.0);
  EXPECT_EQ(store.CrossRate(u"USD", u"XXX"), 0.0);
  EXPECT_EQ(store.CrossRate(u"USD", u"ZZZ"), 0.0);
  EXPECT_EQ(store.CrossRate(u"ZZZ", u"USD"), 0.0);
  EXPECT_EQ(store.CrossRate(u"HUG", u"TIN"), 0.0) << "an infinite cross rate is missing";
  EXPECT_EQ(store.Rate(u"usd"), 0.0) << "codes compare with their letter case";
}

TEST_F(RatesStoreTest, LoadTellsAMissingCopyFromOneThatCannotBeRead) {
  RatesStore store;
  EXPECT_EQ(store.Load(), RatesLoad::Missing);

  // A copy the refresh cannot make (no installed file) stays missing.
  std::filesystem::remove(InstalledCopy());
  store.Refresh();
  EXPECT_EQ(store.Load(), RatesLoad::Missing);

  WriteBytes(UserCopy(), "");
  SetModified(UserCopy(), kReleaseTime + 60);
  EXPECT_EQ(store.Load(), RatesLoad::Unreadable);

  WriteBytes(UserCopy(), std::string((1 << 20) + 1, '#'));
  EXPECT_EQ(store.Load(), RatesLoad::Unreadable) << "more than 1 MiB";

  std::filesystem::remove(UserCopy());
  ASSERT_EQ(mkfifo(UserCopy().c_str(), 0600), 0);
  EXPECT_EQ(store.Load(), RatesLoad::Unreadable) << "a FIFO is refused without waiting for a writer";
  std::filesystem::remove(UserCopy());

  std::filesystem::create_directories(UserCopy());
  EXPECT_EQ(store.Load(), RatesLoad::Unreadable);
  EXPECT_TRUE(store.Rates().empty()) << "a failed parse leaves the table empty, not even CAD";
}

TEST_F(RatesStoreTest, ThePublishersAddressIsASetting) {
  platform::RegKey key = 0;
  ASSERT_TRUE(registry.CreateKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Currency", key));
  const std::u16string address = u"http://127.0.0.1:8080/get";
  registry.SetValue(key, u"PublisherAddress", platform::ValueType::Text, address.c_str(), (address.size() + 1) * 2);
  registry.SetValue(key, u"BankHomePage", platform::ValueType::Text, u"", 2);
  registry.CloseKey(key);
  EXPECT_EQ(CurrencyAddress(Address::Publisher), u"http://127.0.0.1:8080/get");
  EXPECT_EQ(CurrencyAddress(Address::BankHomePage), u"https://www.bankofcanada.ca/") << "empty is the default";
  EXPECT_EQ(CurrencyAddress(Address::SevenDayFile), u"https://www.bankofcanada.ca/stats/assets/csv/fx-seven-day.csv");
}

}  // namespace
}  // namespace mx::currency
