// mensurix money, euro and rates: the currency and euro screens' results (tests/currency_ui
// shows the same texts) with the shipped rates of 30 December 2025 on a first start, and with a
// copy of the bank's file of 14 April 2014 (an older installation's) elsewhere, and rates
// --update against a server of the test's own.

#include "../currency/LoopbackHttpServer.h"
#include "InstalledProgram.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace mx::test {
namespace {

namespace fs = std::filesystem;

// How old rates of that day are today, counted apart from the program: local days since it.
std::string AgeOfRates(int year, unsigned month, unsigned day) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::sys_days today{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  const std::chrono::sys_days rates{std::chrono::year{year} / month / day};
  return std::to_string((today - rates).count());
}
std::string ShippedRatesAge() { return AgeOfRates(2025, 12, 30); }
std::string April2014RatesAge() { return AgeOfRates(2014, 4, 14); }

fs::path UserHive() { return TemporaryHome() / ".config/Mensurix/user.reg"; }
fs::path UserCopy() { return TemporaryHome() / ".local/share/Mensurix/exchange_eng.csv"; }
std::string RatesOf14April2014() {
  return FileText(fs::path(MX_SOURCE_DIR) / "tests/currency/fixtures/boc-fx-seven-day-2014-04-14.csv");
}

class MoneyCommands : public testing::Test {
 protected:
  void SetUp() override { ResetUserFolders(); }
};

TEST_F(MoneyCommands, MoneyGivesTheCurrencyScreensResultsWithTheRatesDateAndAge) {
  const std::string age = ShippedRatesAge();
  ExpectAnswers({
      {{"money", "100", "USD"}, 0,
       "100 USD = 136.93 CAD\n100 USD = 778.01 HKD\n100 USD = 85.07 EUR\n100 USD = 699.69 CNY\n",
       "Rates of Tuesday, December 30, 2025, " + age + " days old\n"},
      {{"money", "1234567", "usd", "cad", "--grouping"}, 0, "1234567 USD = 1,690,492.59 CAD\n",
       "Rates of Tuesday, December 30, 2025, " + age + " days old\n"},
      {{"money", "100", "USD", "EUR", "--json"}, 0,
       R"j({"amount":100,"from":"USD","results":[{"code":"EUR","text":"85.07","rate":"0.850655","typed":false}],"ratesDate":"2025-12-30","ratesAgeDays":)j" +
           age + "}\n",
       ""},
  });
  // The installed rates were read as the screen's first opening would place them; nothing was
  // written.
  EXPECT_FALSE(fs::exists(UserCopy()));
  EXPECT_FALSE(fs::exists(UserHive()));
}

TEST_F(MoneyCommands, StoredTargetsAndTypedRatesAreTheScreens) {
  WriteFile(UserCopy(), RatesOf14April2014());
  WriteFile(UserHive(),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Money]\n\"MoneySel\"=\"CADJPYGBPBTNUSD\"\n"
            "\"C2\"=\"61.5\"\n");
  const std::string age = April2014RatesAge();
  ExpectAnswers({
      {{"money", "10", "CAD"}, 0,
       "10 CAD = 928.51 JPY\n10 CAD = 5.45 GBP\n10 CAD = 615.00 BTN (your rate)\n10 CAD = 9.12 USD\n",
       "Rates of Monday, April 14, 2014, " + age + " days old\n"},
      // A typed rate is the pair's alone.
      {{"money", "10", "USD", "BTN"}, 1, "",
       "Rates of Monday, April 14, 2014, " + age + " days old\nmensurix: no rate for BTN against USD\n"},
  });
}

TEST_F(MoneyCommands, CodesWithoutRatesAndBadWordsAreRefused) {
  WriteFile(UserCopy(), RatesOf14April2014());
  const std::string dated = "Rates of Monday, April 14, 2014, " + April2014RatesAge() + " days old\n";
  ExpectAnswers({
      {{"money", "100", "USD", "XYZ", "EUR"}, 1, "100 USD = 72.34 EUR\n", dated + "mensurix: no rate for XYZ against USD\n"},
      {{"money", "100", "XYZ", "EUR", "--json"}, 1,
       R"j({"amount":100,"from":"XYZ","results":[{"code":"EUR","text":null,"rate":null,"typed":false}],"ratesDate":"2014-04-14","ratesAgeDays":)j" +
           April2014RatesAge() + "}\n",
       "mensurix: no rate for EUR against XYZ\n"},
      {{"money", "ten", "USD"}, 1, "", "mensurix: ten: Invalid value.\n"},
      {{"money", "100", "US"}, 2, "", "mensurix: US is no currency code (three letters, as USD)\n"},
      {{"money", "100"}, 2, "", "mensurix: money takes AMOUNT FROM [TO...] (mensurix money --help)\n"},
  });
}

TEST_F(MoneyCommands, AnUnreadableCopyGivesTheScreensMessage) {
  // A folder in the copy's place cannot be read.
  fs::create_directories(UserCopy());
  const ProgramRun run = RunProgram({"money", "1", "USD"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, 10), "mensurix: ");
  EXPECT_NE(run.err.find("Unable"), std::string::npos) << run.err;
}

TEST_F(MoneyCommands, EuroRoundsAsTheLawSaysAndKnowsOnlyTheFixedRates) {
  ExpectAnswers({
      {{"euro", "500", "EUR", "DEM", "FRF"}, 0, "500 EUR = 977.92 DEM\n500 EUR = 3279.79 FRF\n", ""},
      {{"euro", "50", "EUR", "BEF"}, 0, "50 EUR = 2017.00 BEF\n", ""},
      {{"euro", "1000000", "EUR", "ITL", "--grouping"}, 0, "1000000 EUR = 1,936,270,000.00 ITL\n", ""},
      // The euro screen's stored targets: DEM, FRF, ITL, NLG.
      {{"euro", "1", "EUR"}, 0, "1 EUR = 1.96 DEM\n1 EUR = 6.56 FRF\n1 EUR = 1936.27 ITL\n1 EUR = 2.20 NLG\n", ""},
      {{"euro", "10", "EUR", "HRK", "--json"}, 0, R"j({"amount":10,"from":"EUR","results":[{"code":"HRK","text":"75.35"}]})j" "\n", ""},
      {{"euro", "5", "USD"}, 1, "", "mensurix: USD has no fixed euro rate (mensurix euro --help names the currencies)\n"},
  });
}

TEST_F(MoneyCommands, RatesShowTheCopysDateAndEachRateInCanadianDollars) {
  WriteFile(UserCopy(), RatesOf14April2014());
  const ProgramRun run = RunProgram({"rates"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "Rates of Monday, April 14, 2014, " + April2014RatesAge() + " days old, in CAD for one unit\n");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find("ARS")) + 1),
            "AED\t0.298700\tUAE Dirham\nANG\t0.616300\tNetherlands Antillean Guilder\nARS\t0.137100\tArgentine Peso\n");
  EXPECT_NE(run.out.find("\nUSD\t1.097000\tUS Dollar\n"), std::string::npos);
  const ProgramRun json = RunProgram({"rates", "--json"});
  const std::string start = R"j({"ratesDate":"2014-04-14","ratesAgeDays":)j" + April2014RatesAge() +
                            R"j(,"base":"CAD","rates":[{"code":"AED","name":"UAE Dirham","cad":0.2987},)j";
  EXPECT_EQ(json.out.substr(0, start.size()), start);
  ExpectAnswers({
      {{"rates", "now"}, 2, "", "mensurix: rates takes no words (mensurix rates --help)\n"},
      {{"rates", "--yes"}, 2, "", "mensurix: --yes answers the question of --update\n"},
  });
}

// The download as the screen's: the bank's addresses pointed at a server on 127.0.0.1.
class RatesUpdate : public MoneyCommands {
 protected:
  void SetUp() override {
    MoneyCommands::SetUp();
    WriteFile(UserHive(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix\\Currency]\n\"SevenDayFile\"=\"" +
                              Utf8Of(server.Address(kSevenDayPath)) + "\"\n\"ObservationsService\"=\"" +
                              Utf8Of(server.Address(kObservationsPath)) + "\"\n");
    // An older installation's copy in place.
    WriteFile(UserCopy(), RatesOf14April2014());
  }
  static std::string Utf8Of(const std::u16string& ascii) { return std::string(ascii.begin(), ascii.end()); }

  static constexpr char kSevenDayPath[] = "/stats/assets/csv/fx-seven-day.csv";
  static constexpr char kObservationsPath[] = "/valet/observations";
  LoopbackHttpServer server;
};

TEST_F(RatesUpdate, AWholeFileReplacesTheCopy) {
  std::string next = RatesOf14April2014();
  for (std::size_t at = next.find("2014-04-14"); at != std::string::npos; at = next.find("2014-04-14", at))
    next.replace(at, 10, "2014-04-15");
  server.Route(kSevenDayPath, LoopbackHttpServer::Response::Ok(next));
  const ProgramRun run = RunProgram({"rates", "--update"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("April 15, 2014"), std::string::npos) << run.err;
  EXPECT_EQ(FileText(UserCopy()), next);
}

TEST_F(RatesUpdate, FailuresAndADeclinedQuestionKeepTheCopyByteForByte) {
  server.Route(kSevenDayPath, LoopbackHttpServer::Response::Status(404));
  const ProgramRun failed = RunProgram({"rates", "--update"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.err.substr(0, 10), "mensurix: ");
  EXPECT_EQ(FileText(UserCopy()), RatesOf14April2014());

  // The service's answer of January 2017 has two series and lacks 55 of the copy's currencies.
  server.Route(kSevenDayPath, LoopbackHttpServer::Response::Status(500));
  server.Route(kObservationsPath, LoopbackHttpServer::Response::Ok(
                                      FileText(fs::path(MX_SOURCE_DIR) / "tests/currency/fixtures/boc-valet-fx-daily-2017-01.csv"),
                                      "text/csv"));
  const std::string question =
      "The new rates have no rate for 55 of the currencies you have now (AED, ANG, ARS, AUD, BRL, ...). Replace them?";
  ExpectAnswers({{{"rates", "--update"}, 1, "", question + " No: --yes replaces them.\nmensurix: the rates are as they were\n"}});
  EXPECT_EQ(FileText(UserCopy()), RatesOf14April2014());

  const ProgramRun replaced = RunProgram({"rates", "--update", "--yes"});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  const std::string answered = question + " Yes (--yes).\n";
  EXPECT_EQ(replaced.err.substr(0, answered.size()), answered);
  EXPECT_NE(FileText(UserCopy()), RatesOf14April2014());
}

}  // namespace
}  // namespace mx::test
