#include "CurrencyTestServices.h"
#include "LoopbackHttpServer.h"
#include "currency/logic/RatesUpdate.h"
#include "platform/core/Registry.h"
#include "platform/core/LibraryDownloader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace mx::currency {
namespace {

using platform::DateTime;
using platform::DownloadOutcome;
using Response = test::LoopbackHttpServer::Response;
using test::Fixture;
using test::RatesFileOf14April2014;
using test::FileText;
using test::Replaced;

constexpr char kSevenDayPath[] = "/stats/assets/csv/fx-seven-day.csv";
constexpr char kObservationsPath[] = "/valet/observations/group/FX_RATES_DAILY/json?recent=7";
// Long enough that a loaded machine still answers in time; the silent server waits it out.
constexpr std::chrono::milliseconds kTimeout{5000};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "currency-download-tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// The user's copy is the installed file of 14 April 2014, loaded; the bank's addresses point at
// a server of the test.
class RatesUpdateTest : public test::CurrencyTest {
 protected:
  RatesUpdateTest() : downloads_({.downloader = &downloader}) {
    EnsureApplication();
    test::WriteBytes(UserCopy(), RatesFileOf14April2014());
    EXPECT_EQ(store.Load(), RatesLoad::Loaded);
    PointAt(server.Address(kSevenDayPath), server.Address(kObservationsPath));
  }

  void PointAt(const std::u16string& sevenDay, const std::u16string& observations) {
    platform::RegKey key = 0;
    ASSERT_TRUE(registry.CreateKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Currency", key));
    for (const auto& [name, value] : {std::pair{u"SevenDayFile", sevenDay}, std::pair{u"ObservationsService", observations}})
      registry.SetValue(key, name, platform::ValueType::Text, value.c_str(), (value.size() + 1) * sizeof(char16_t));
    registry.CloseKey(key);
  }

  // Rates lacking some of the current ones are written when `replace` says so; the codes asked
  // about are kept in `asked`.
  UpdateOutcome Update(bool replace = false) {
    return UpdateRates(store, {.timeout = kTimeout, .replaceDespiteMissing = [this, replace](const MissingCodes& codes) {
                                 asked.push_back(codes);
                                 return replace;
                               }});
  }

  void ExpectNothingChanged(const UpdateOutcome& outcome) {
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_FALSE(outcome.declined);
    EXPECT_EQ(FileText(UserCopy()), RatesFileOf14April2014()) << "the user's copy byte for byte as it was";
    EXPECT_EQ(UserFolderFiles(), std::vector<std::string>{"exchange_eng.csv"}) << "no temporary file";
    EXPECT_EQ(store.Date(), (DateTime{2014, 4, 1, 14, 0, 0, 0, 0}));
    EXPECT_EQ(store.Rate(u"USD"), 1.097);
  }

  test::LoopbackHttpServer server;
  platform::LibraryDownloader downloader{MX_DOWNLOAD_LIBRARY};
  RatesStore store;
  std::vector<MissingCodes> asked;

 private:
  platform::ScopedCoreServices downloads_;
};

TEST_F(RatesUpdateTest, TheSevenDayFileReplacesTheCopyAndDatesTheMessage) {
  const std::string served = Replaced(RatesFileOf14April2014(), "2014-04-14", "2012-01-16");
  server.Route(kSevenDayPath, Response::Ok(served));
  const UpdateOutcome outcome = Update();
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(outcome.source, UpdateSource::SevenDayFile);
  EXPECT_EQ(outcome.ratesDate, (DateTime{2012, 1, 1, 16, 0, 0, 0, 0}));
  EXPECT_EQ(FileText(UserCopy()), served);
  EXPECT_EQ(UserFolderFiles(), std::vector<std::string>{"exchange_eng.csv"});
  EXPECT_EQ(store.Date(), (DateTime{2012, 1, 1, 16, 0, 0, 0, 0}));
  EXPECT_EQ(server.Requests(), std::vector<std::string>{kSevenDayPath});
}

TEST_F(RatesUpdateTest, AfterA404TheServicesJsonIsWrittenAsASevenDayFile) {
  server.Route(kObservationsPath, Response::Ok(Fixture("boc-valet-fx-daily-2025-12.json"), "application/json"));
  const UpdateOutcome outcome = Update(true);
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(outcome.source, UpdateSource::ObservationsService);
  EXPECT_EQ(outcome.ratesDate, (DateTime{2025, 12, 2, 30, 0, 0, 0, 0}));
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{kSevenDayPath, kObservationsPath}));
  const std::string written = FileText(UserCopy());
  EXPECT_NE(written.find("Date (<y>-<m>-<d>), ISO4217, 2025-12-18, 2025-12-19, 2025-12-22, 2025-12-23, 2025-12-24, "
                         "2025-12-29, 2025-12-30\nUS dollar, USD,1.3774,1.3781,1.3748,1.3705,1.3674,1.3686,1.3693\n"),
            std::string::npos);
  EXPECT_NE(written.find("\nThai baht, THB,NA,NA,NA,NA,NA,NA,NA\n"), std::string::npos);
  EXPECT_EQ(store.Rate(u"USD"), 1.3693);
  EXPECT_EQ(store.Rate(u"JPY"), 0.008760);
  EXPECT_EQ(store.Rate(u"THB"), 0.0);
  EXPECT_EQ(UserFolderFiles(), std::vector<std::string>{"exchange_eng.csv"});
}

// The service's CSV of two series would leave the 2014 file's other 55 currencies without a rate:
// the user is asked, and only a yes replaces the copy.
TEST_F(RatesUpdateTest, AnAnswerOfTwoSeriesAsksBeforeTheOtherRatesGo) {
  server.Route(kSevenDayPath, Response::Status(500, "oops"));
  server.Route(kObservationsPath, Response::Ok(Fixture("boc-valet-fx-daily-2017-01.csv"), "text/csv"));
  const UpdateOutcome kept = Update(false);
  EXPECT_TRUE(kept.declined);
  EXPECT_FALSE(kept.succeeded);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].size(), 55u);
  EXPECT_EQ(MissingRatesQuestion(asked[0]),
            u"The new rates have no rate for 55 of the currencies you have now (AED, ANG, ARS, AUD, BRL, ...). "
            u"Replace them?");
  EXPECT_EQ(FileText(UserCopy()), RatesFileOf14April2014());
  EXPECT_EQ(UserFolderFiles(), std::vector<std::string>{"exchange_eng.csv"});
  EXPECT_EQ(store.Rate(u"HKD"), 0.141487);

  const UpdateOutcome outcome = Update(true);
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(outcome.ratesDate, (DateTime{2017, 1, 4, 12, 0, 0, 0, 0}));
  EXPECT_EQ(store.Rate(u"EUR"), 1.3966);
  EXPECT_EQ(store.Rate(u"HKD"), 0.0);
}

// Without a length the close is the body's end: a body cut by it is no rates file, wherever the
// cut falls (in a line, in a number, just before the last line end), and a cut at a line end
// asks as a thinner file does.
TEST_F(RatesUpdateTest, ABodyCutByTheClosingIsRefusedOrAskedAbout) {
  const std::string file = RatesFileOf14April2014();
  const std::size_t inHongKong = file.find("0.141487\n") + 4;  // HKD reading "0.14"
  for (const std::size_t cut : {std::size_t{2500}, inHongKong, file.find("U.S. dollar ,"), file.size() - 1}) {
    SCOPED_TRACE(cut);
    server.Route(kSevenDayPath, Response::CloseDelimited(file, cut));
    ExpectNothingChanged(Update(true));
  }
  EXPECT_TRUE(asked.empty());

  const std::size_t afterHongKong = inHongKong + 5;
  server.Route(kSevenDayPath, Response::CloseDelimited(file, afterHongKong));
  EXPECT_TRUE(Update(false).declined);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].size(), 37u);
  EXPECT_EQ(MissingRatesQuestion(asked[0]),
            u"The new rates have no rate for 37 of the currencies you have now (AED, ANG, CHF, GBP, HUF, ...). "
            u"Replace them?");
  EXPECT_EQ(FileText(UserCopy()), RatesFileOf14April2014());

  server.Route(kSevenDayPath, Response::CloseDelimited(Replaced(file, "2014-04-14", "2014-04-15")));
  EXPECT_TRUE(Update().succeeded) << "a whole body without a length";
  EXPECT_EQ(asked.size(), 1u);
}

// The December 2025 answer with descriptions of 60 KB converts to 1.5 MB, which the store would
// refuse to read at every later opening: the names are cut, and a text still too large is not
// written.
TEST_F(RatesUpdateTest, TheConvertedAnswerFitsWhatTheStoreReads) {
  std::string json = Fixture("boc-valet-fx-daily-2025-12.json");
  const std::string longName(60000, 'n');
  for (std::size_t at = 0; (at = json.find("\"description\": \"", at)) != std::string::npos; at += longName.size())
    json.insert(at + 16, longName);
  server.Route(kObservationsPath, Response::Ok(json, "application/json"));
  ASSERT_TRUE(Update(true).succeeded);
  const std::string written = FileText(UserCopy());
  EXPECT_LT(written.size(), 8000u);
  EXPECT_NE(written.find("\n" + std::string(64, 'n') + ", AUD,"), std::string::npos);
  RatesStore reopened;
  EXPECT_EQ(reopened.Load(), RatesLoad::Loaded);
  EXPECT_EQ(reopened.Rate(u"AUD"), store.Rate(u"AUD"));

  // Every three-letter code the service could name, each with its name of 64 letters.
  test::WriteBytes(UserCopy(), RatesFileOf14April2014());
  ASSERT_EQ(store.Load(), RatesLoad::Loaded);
  std::string many = R"({"seriesDetail": {)";
  std::string day = R"({"d": "2025-12-30", "FXUSDCAD": {"v": "1.3693"})";
  for (char a = 'A'; a <= 'Z'; ++a) {
    for (char b = 'A'; b <= 'Z'; ++b) {
      for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string series = std::string("FX") + a + b + c + "CAD";
        many += "\"" + series + "\": {\"description\": \"" + longName.substr(0, 70) + "\"},";
        day += ", \"" + series + "\": {\"v\": \"1.2345\"}";
      }
    }
  }
  many.back() = '}';
  many += R"(, "observations": [)" + day + "}]}";
  server.Route(kObservationsPath, Response::Ok(many, "application/json"));
  ExpectNothingChanged(Update(true));
}

TEST_F(RatesUpdateTest, EveryFailedDownloadLeavesTheCopyAsItWas) {
  const std::string file = RatesFileOf14April2014();
  const std::string html = "<!DOCTYPE html><html><head><title>Moved</title></head><body>Moved.</body></html>";
  struct Case {
    const char* what;
    std::optional<Response> sevenDay;      // nothing: refused
    std::optional<Response> observations;  // nothing: refused
  };
  const Response notFound = Response::Status(404, html);
  const std::vector<Case> cases = {
      {"connection refused", std::nullopt, std::nullopt},
      {"a server that never answers", Response::Silent(), Response::Silent()},
      {"500", Response::Status(500, html), notFound},
      {"200 with HTML", Response::Ok(html), Response::Ok(html)},
      {"200 empty", Response::Ok(""), Response::Ok("")},
      {"200 cut after line 7", Response::Ok(file.substr(0, file.find("U.S. dollar ,"))), notFound},
      {"a body one byte over the cap", Response::Ok(file + std::string((1 << 20) + 1 - file.size(), '\n')), notFound},
      {"a body one byte over the cap, in chunks",
       Response::Chunked(file + std::string((1 << 20) + 1 - file.size(), '\n')), notFound},
      {"a body cut in transit", Response::CutShort(file, file.size() / 2), notFound},
      {"a redirect to an HTML page", Response::Redirect("/moved.html"), Response::Redirect("/moved.html")},
      {"observations without a US dollar", notFound,
       Response::Ok(R"({"seriesDetail": {}, "observations": [{"d": "2025-12-30", "FXEURCAD": {"v": "1.6"}}]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::LoopbackHttpServer each;
    each.Route("/moved.html", Response::Ok(html, "text/html"));
    if (c.sevenDay) each.Route(kSevenDayPath, *c.sevenDay);
    if (c.observations) each.Route(kObservationsPath, *c.observations);
    PointAt(c.sevenDay ? each.Address(kSevenDayPath) : test::RefusingAddress(),
            c.observations ? each.Address(kObservationsPath) : test::RefusingAddress());
    const auto start = std::chrono::steady_clock::now();
    ExpectNothingChanged(Update());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * kTimeout + std::chrono::seconds(5)) << "bounded by the time-out";
  }
}

TEST_F(RatesUpdateTest, AFailedWriteLeavesTheOldCopy) {
  server.Route(kSevenDayPath, Response::Ok(Replaced(RatesFileOf14April2014(), "2014-04-14", "2014-04-15")));
  // Root writes into any folder; a file size limit stops a write for root too.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const UpdateOutcome outcome = Update();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
  ExpectNothingChanged(outcome);
}

TEST_F(RatesUpdateTest, AReadOnlyFolderFailsTheReplacement) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; the file size limit case fails a write for root";
  server.Route(kSevenDayPath, Response::Ok(Replaced(RatesFileOf14April2014(), "2014-04-14", "2014-04-15")));
  std::filesystem::permissions(UserCopy().parent_path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const UpdateOutcome outcome = Update();
  std::filesystem::permissions(UserCopy().parent_path(), std::filesystem::perms::owner_all);
  ExpectNothingChanged(outcome);
}

TEST_F(RatesUpdateTest, WithoutADownloadServiceTheUpdateFails) {
  platform::Core().downloader = nullptr;
  ExpectNothingChanged(Update());
  platform::Core().downloader = &downloader;
}

class QtDownloaderTest : public testing::Test {
 protected:
  QtDownloaderTest() { EnsureApplication(); }
  platform::DownloadResult Fetch(std::string_view path, std::size_t maxBytes = 100) {
    return downloader.Fetch({.address = server.Address(path), .maxBytes = maxBytes, .timeout = kTimeout});
  }
  test::LoopbackHttpServer server;
  platform::LibraryDownloader downloader{MX_DOWNLOAD_LIBRARY};
};

TEST_F(QtDownloaderTest, TheCapHoldsToTheByteWithAndWithoutALength) {
  const std::string hundred(100, 'x');
  server.Route("/100", Response::Ok(hundred));
  server.Route("/101", Response::Ok(hundred + "x"));
  server.Route("/100-chunked", Response::Chunked(hundred));
  server.Route("/101-chunked", Response::Chunked(hundred + "x"));
  for (const char* path : {"/100", "/100-chunked"}) {
    const platform::DownloadResult fetched = Fetch(path);
    EXPECT_EQ(fetched.outcome, DownloadOutcome::Fetched) << path;
    EXPECT_EQ(fetched.body, hundred) << path;
  }
  for (const char* path : {"/101", "/101-chunked"}) {
    const platform::DownloadResult refused = Fetch(path);
    EXPECT_EQ(refused.outcome, DownloadOutcome::TooLarge) << path;
    EXPECT_TRUE(refused.body.empty());
  }
}

TEST_F(QtDownloaderTest, RedirectsAreFollowedAndOnly200IsABody) {
  Response moved = Response::Redirect("/new", 301);
  moved.body = "<html>Moved to /new</html>";
  server.Route("/old", moved);
  server.Route("/new", Response::Ok("new"));
  server.Route("/loop", Response::Redirect("/loop"));
  server.Route("/empty", Response::Status(204));
  platform::DownloadResult result = Fetch("/old");
  EXPECT_EQ(result.outcome, DownloadOutcome::Fetched);
  EXPECT_EQ(result.body, "new");
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/old", "/new"}));

  result = Fetch("/missing");
  EXPECT_EQ(result.outcome, DownloadOutcome::HttpError);
  EXPECT_EQ(result.httpStatus, 404);
  EXPECT_TRUE(result.body.empty());
  EXPECT_EQ(Fetch("/loop").outcome, DownloadOutcome::NetworkError);
  EXPECT_EQ(Fetch("/empty").outcome, DownloadOutcome::HttpError);
}

TEST_F(QtDownloaderTest, AFetchNeverNestsAndOnlyWebAddressesAreFetched) {
  server.Route("/slow", Response::Silent());
  platform::DownloadResult nested;
  bool fetchingMeanwhile = false;
  QTimer::singleShot(100, [&] {
    fetchingMeanwhile = downloader.Fetching();
    nested = Fetch("/other");
  });
  EXPECT_EQ(Fetch("/slow").outcome, DownloadOutcome::TimedOut);
  EXPECT_TRUE(fetchingMeanwhile);
  EXPECT_EQ(nested.outcome, DownloadOutcome::Busy);
  EXPECT_FALSE(downloader.Fetching());
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/slow"});

  for (const char16_t* address : {u"ftp://127.0.0.1/file", u"not an address", u"/relative/path", u"http://"}) {
    EXPECT_EQ(downloader.Fetch({.address = address}).outcome, DownloadOutcome::BadAddress);
  }
}

TEST_F(QtDownloaderTest, ALibraryThatCannotBeLoadedFailsTheFetchAsANetworkError) {
  server.Route("/file", Response::Ok("rates"));
  const std::string library = MX_DOWNLOAD_LIBRARY;
  const std::string name = library.substr(library.rfind('/') + 1);
  for (const std::string& path : {library + ".missing", name, std::string(MX_HOOK_LIBRARY)}) {
    platform::LibraryDownloader unloadable{path};
    EXPECT_EQ(unloadable.Fetch({.address = server.Address("/file"), .timeout = kTimeout}).outcome,
              DownloadOutcome::NetworkError) << path;
    EXPECT_FALSE(unloadable.Fetching());
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(QtDownloaderTest, HttpsCanBeSpoken) {
  EXPECT_TRUE(QSslSocket::supportsSsl()) << "the bank's addresses are https: Qt needs its TLS backend and OpenSSL";
}

}  // namespace
}  // namespace mx::currency
