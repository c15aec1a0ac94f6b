// "Update Currency Data" on the screen, with the driver's downloader: the question first, the
// new rates and their date without reopening, a failure keeping the old ones, Cancel touching
// nothing, and a download during which the user presses keys, taps and closes the screen.

#include "CurrencyUiFixture.h"
#include "TestEnvironment.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/CurrencyAddresses.h"
#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/RatesInfoScreen.h"
#include "currency/ui/RatesMessages.h"

#include "shared/settings/SettingsStore.h"

#include <array>
#include <chrono>

namespace mx::currency {
namespace {

using platform::IDCANCEL;
using platform::IDOK;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;
using Four = std::array<std::u16string, 4>;
using test::kJanuary2012;

constexpr std::u16string_view kQuestion =
    u"Download is about to begin. Please make sure an Internet connection is connected and ready.";
// kJanuary2012 has four of the 57 currencies of the delivered file.
constexpr std::u16string_view kReplaceQuestion =
    u"The new rates have no rate for 53 of the currencies you have now (AED, ANG, ARS, AUD, BRL, ...). Replace them?";

// Builds an owned string from the field, so that EXPECT_EQ can compare it with a literal and print
// it when the two differ.
std::u16string Field(std::span<const char16_t> field) { return std::u16string(FieldText(field)); }

class CurrencyUpdateTest : public test::CurrencyUiTest {
 protected:
  // Targets are numbered from 1, so element 0 of the array is the rate of target 1 and element 3
  // that of target 4; Results() follows the same order.
  Four Rates() { return {Rate(1), Rate(2), Rate(3), Rate(4)}; }
  Four Results() { return {Result(1), Result(2), Result(3), Result(4)}; }
  // A reference to the driver's live list: box 0 is the first one shown, and the size must be
  // asserted before a box is read by its index.
  const std::vector<test::FakeMessageBoxes::Box>& Boxes() { return driver().messageBoxes.shown; }
};

TEST_F(CurrencyUpdateTest, AGoodFileShowsItsOwnDateAndItsRatesWithoutReopening) {
  driver().registry.PutText(platform::Hive::CurrentUser, kCurrencyKey, u"SevenDayFile",
                            u"http://127.0.0.1:8080/stats/assets/csv/fx-seven-day.csv");
  CurrencyScreen screen;
  driver().Open(screen);
  driver().ChooseMenu(kCommandModifyRates);
  driver().Focus(RateField(1));
  driver().Tap(kKeyClear);
  driver().Type(RateField(1), QStringLiteral("5"));
  driver().Type(kAmountField, QStringLiteral("100"));

  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().downloader.AnswerBody(kJanuary2012);
  EXPECT_TRUE(driver().ChooseMenu(kCommandUpdate));

  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].text, kQuestion);
  EXPECT_EQ(Boxes()[0].icon, MessageBoxIcon::Warning);
  EXPECT_EQ(Boxes()[0].buttons, MessageBoxButtons::OkCancel);
  EXPECT_EQ(Boxes()[1].text, kReplaceQuestion);
  EXPECT_EQ(Boxes()[1].buttons, MessageBoxButtons::OkCancel);
  EXPECT_EQ(Boxes()[2].text, u"Rate File(Monday, January 16, 2012) has been successfully downloaded.");
  EXPECT_EQ(Boxes()[2].icon, MessageBoxIcon::Information);
  ASSERT_EQ(driver().downloader.requests.size(), 1u);
  EXPECT_EQ(driver().downloader.requests[0].address, u"http://127.0.0.1:8080/stats/assets/csv/fx-seven-day.csv");
  EXPECT_EQ(driver().waitCursor.shown, 1);
  EXPECT_EQ(driver().waitCursor.depth, 0);

  // The typed rate is replaced too, and Convert followed.
  EXPECT_EQ(Rates(), (Four{u"1.012300", u"7.757088", u"0.781699", u"6.322923"}));
  EXPECT_EQ(Results(), (Four{u"101.23", u"775.71", u"78.17", u"632.29"}));
  EXPECT_EQ(test::FileText(UserCopy()), kJanuary2012);

  driver().ExpectModal([this](platform::Page& info) {
    EXPECT_EQ(info.ItemText(RatesInfoIds::kDate), u"Monday, January 16, 2012");
    driver().PressOk();
  });
  driver().ChooseMenu(kCommandAboutData);
  screen.Close();
}

TEST_F(CurrencyUpdateTest, AFailedDownloadSaysSoAndKeepsTheRates) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().downloader.AnswerFailure(platform::DownloadOutcome::NetworkError);
  driver().ChooseMenu(kCommandUpdate);

  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, u"Rate File download has failed!");
  EXPECT_EQ(Boxes()[1].icon, MessageBoxIcon::Error);
  EXPECT_EQ(Boxes()[1].buttons, MessageBoxButtons::Ok);
  EXPECT_EQ(Rates(), (Four{u"1.097000", u"7.753362", u"0.723376", u"6.218821"}));
  EXPECT_EQ(Results(), (Four{u"109.70", u"775.34", u"72.34", u"621.88"}));
  EXPECT_EQ(test::FileText(UserCopy()), test::RatesFileOf14April2014());
  screen.Close();
}

// Cancel at the question about the currencies the new file lacks keeps the copy byte for byte
// and the rates shown, without a message of failure or success.
TEST_F(CurrencyUpdateTest, CancelWhenCurrenciesWouldBeLostKeepsTheCopy) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDCANCEL);
  driver().downloader.AnswerBody(kJanuary2012);
  driver().ChooseMenu(kCommandUpdate);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, kReplaceQuestion);
  EXPECT_EQ(driver().waitCursor.depth, 0);
  EXPECT_EQ(test::FileText(UserCopy()), test::RatesFileOf14April2014());
  EXPECT_EQ(Rates(), (Four{u"1.097000", u"7.753362", u"0.723376", u"6.218821"}));
  EXPECT_EQ(Results(), (Four{u"109.70", u"775.34", u"72.34", u"621.88"}));
  screen.Close();
}

// A rate for a currency the bank does not list, kept in MoneyAmount or typed, stays after an
// Update (BTN 61.5 became 0.000000 and was stored so); a typed rate whose currency the new file
// gives is replaced.
TEST_F(CurrencyUpdateTest, ARateOfTheUsersForACurrencyWithoutRateOutlivesAnUpdate) {
  StoreFieldText(u"USDCADHKDEURBTN", Settings().MoneySel);
  StoreFieldText(u"61.5", Settings().MoneyAmount[3]);
  CurrencyScreen screen;
  driver().Open(screen);
  EXPECT_EQ(Rate(4), u"61.5");
  driver().Focus(RateField(3));
  driver().Tap(kKeyClear);
  driver().Type(RateField(3), QStringLiteral("0.8"));
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().downloader.AnswerBody(kJanuary2012);
  driver().ChooseMenu(kCommandUpdate);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Rates(), (Four{u"1.012300", u"7.757088", u"0.781699", u"61.5"}));
  EXPECT_TRUE(screen.ModifyingRates());
  screen.Close();
  EXPECT_EQ(Field(Settings().MoneyAmount[3]), u"61.5");
}

TEST_F(CurrencyUpdateTest, CancelAtTheQuestionTouchesNothing) {
  CurrencyScreen screen;
  driver().Open(screen);
  driver().Type(kAmountField, QStringLiteral("100"));
  driver().messageBoxes.Answer(IDCANCEL);
  driver().ChooseMenu(kCommandUpdate);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kQuestion);
  EXPECT_TRUE(driver().downloader.requests.empty());
  EXPECT_EQ(driver().waitCursor.shown, 0);
  EXPECT_EQ(Results(), (Four{u"", u"", u"", u""}));  // no Convert
  EXPECT_EQ(test::FileText(UserCopy()), test::RatesFileOf14April2014());
  screen.Close();
}

// Keys wait for the download, taps are dropped, a second Update is refused, and the screen ends
// only once the new rates are shown, storing them.
TEST_F(CurrencyUpdateTest, WhileTheDownloadRunsInputWaitsAndClosingComesAfter) {
  CurrencyScreen screen;
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);
  driver().downloader.AnswerBody(kJanuary2012);
  driver().downloader.delay = std::chrono::milliseconds(100);
  bool midway = false;
  driver().downloader.duringFetch = [&] {
    midway = true;
    driver().Type(kAmountField, QStringLiteral("7"));
    driver().Tap(kSourceButton);          // an unexpected picker would fail the test
    driver().ChooseMenu(kCommandUpdate);  // an unexpected question would too
    driver().PressKey(Qt::Key_Escape);
    driver().device().close();
    EXPECT_FALSE(screen.HasEnded());
    EXPECT_EQ(driver().Text(kAmountField), u"100");
    EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"1.0");
  };
  driver().Run(screen, [&](platform::Page&) {
    driver().Type(kAmountField, QStringLiteral("100"));
    driver().ChooseMenu(kCommandUpdate);
  });
  EXPECT_TRUE(midway);
  EXPECT_TRUE(screen.HasEnded());
  EXPECT_EQ(driver().downloader.requests.size(), 1u);
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(screen.ItemText(kAmountField), u"1007");  // the key pressed meanwhile, after
  EXPECT_EQ(Field(Settings().MoneyAmount[0]), u"1.012300");
  EXPECT_EQ(Field(Settings().MoneyAmount[3]), u"6.322923");
}

}  // namespace
}  // namespace mx::currency

namespace mx::currency {
namespace {

// The message of a download names the new rates' date in the user's long form.
TEST_F(CurrencyUpdateTest, TheMessageOfADownloadNamesTheNewRatesDate) {
  struct Row {
    UpdateOutcome outcome;
    std::u16string_view message;
  };
  const Row rows[] = {
      {{.succeeded = true, .ratesDate = {2012, 1, 1, 16}},
       u"Rate File(Monday, January 16, 2012) has been successfully downloaded."},
      {{.succeeded = true, .ratesDate = {2025, 12, 2, 30}},
       u"Rate File(Tuesday, December 30, 2025) has been successfully downloaded."},
      {{.succeeded = true, .ratesDate = {2017, 1, 4, 12}},
       u"Rate File(Thursday, January 12, 2017) has been successfully downloaded."},
      {{.succeeded = false}, u"Rate File download has failed!"},
  };
  for (const Row& row : rows) EXPECT_EQ(UpdateMessage(row.outcome), row.message);
}

}  // namespace
}  // namespace mx::currency
