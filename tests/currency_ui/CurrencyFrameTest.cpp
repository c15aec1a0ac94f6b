// The currency screen in the whole program: the home screen's "Currency conversion" opens it, a
// first start converts at the delivered rates, Ctrl+Q ends the program from it with its choices
// saved for the next start, and the installer's close request during a download waits for it.

#include "CurrencyUiFixture.h"
#include "FrameRun.h"
#include "TestEnvironment.h"

#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/RatesInfoIds.h"

#include "app/screens/HomeScreen.h"
#include "platform/core/InstanceChannel.h"
#include "screenparts/SharedIds.h"
#include "shared/settings/SettingsStore.h"

#include <QTimer>

#include <array>
#include <chrono>
#include <memory>

namespace mx::currency {
namespace {

using platform::IDOK;
using test::kJanuary2012;

// Tapped on the home screen, row 1 opens the currency screen.
constexpr int kCurrencyRow = 1;

// Hands the program's listener a channel that the test keeps, to read its answers afterwards.
class BorrowedChannel : public platform::InstanceChannel {
 public:
  explicit BorrowedChannel(platform::InstanceChannel& channel) : channel_(channel) {}
  int NotifyDescriptor() const override { return channel_.NotifyDescriptor(); }
  std::vector<platform::InstanceRequest> TakeRequests() override { return channel_.TakeRequests(); }
  void Answer(std::uint64_t id, bool done) override { channel_.Answer(id, done); }

 private:
  platform::InstanceChannel& channel_;
};

class CurrencyInTheProgram : public test::CurrencyUiTest {
 protected:
  // The program from its frame to its end, its instance channel the given one; returns the
  // exit code.
  int RunProgram(std::unique_ptr<platform::InstanceChannel> channel = nullptr) {
    return test::RunProgramFrame(driver(), std::move(channel));
  }
  // The home screen taps "Currency conversion"; the currency screen is handed to whileOpen.
  void OpenFromHome(std::function<void(CurrencyScreen&)> whileOpen) {
    driver().ExpectModal([this](platform::Page& home) {
      EXPECT_NE(dynamic_cast<HomeScreen*>(&home), nullptr);
      QTimer::singleShot(0, [this] { driver().TapRow(res::kControlList, kCurrencyRow); });
    });
    driver().ExpectModal([whileOpen](platform::Page& page) {
      auto* screen = dynamic_cast<CurrencyScreen*>(&page);
      ASSERT_NE(screen, nullptr);
      whileOpen(*screen);
    });
  }
  // Starts again: the settings as the next start reads them.
  void Restart() {
    Settings() = SettingsStore{};
    LoadSettings();
  }
};

TEST_F(CurrencyInTheProgram, CtrlQEndsTheProgramAndTheNextStartShowsTheChoices) {
  OpenFromHome([this](CurrencyScreen&) {
    driver().ChooseMenu(kCommandSwapFirst);
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(RunProgram(), MainFrame::kExitCode);
  EXPECT_EQ(driver().PendingModals(), 0);
  EXPECT_EQ(StoredText(u"Money", u"MoneySel"), u"CADUSDHKDEURCNY");
  EXPECT_EQ(StoredText(u"Money", u"C0"), u"0.911577");

  Restart();
  CurrencyScreen screen;
  driver().Open(screen);
  EXPECT_EQ(Code(0), u"CAD");
  EXPECT_EQ(Code(1), u"USD");
  EXPECT_EQ(Rate(1), u"0.911577");
  screen.Close();
}

TEST_F(CurrencyInTheProgram, AFirstStartConvertsAtTheDeliveredRatesOf30December2025) {
  test::WriteFile(ProgramFolder() / "exchange_eng.csv", test::DataFile("exchange_eng.csv"));
  std::u16string ratesDate;
  OpenFromHome([this, &ratesDate](CurrencyScreen&) {
    EXPECT_EQ(test::FileText(UserCopy()), test::DataFile("exchange_eng.csv"));
    EXPECT_EQ(Code(0), u"USD");
    const std::array<std::u16string, 4> codes{Code(1), Code(2), Code(3), Code(4)};
    EXPECT_EQ(codes, (std::array<std::u16string, 4>{u"CAD", u"HKD", u"EUR", u"CNY"}));
    const std::array<std::u16string, 4> rates{Rate(1), Rate(2), Rate(3), Rate(4)};
    EXPECT_EQ(rates, (std::array<std::u16string, 4>{u"1.369300", u"7.780114", u"0.850655", u"6.996934"}));
    driver().ExpectModal([this, &ratesDate](platform::Page& page) {
      ratesDate = page.ItemText(RatesInfoIds::kDate);
      driver().PressOk();
    });
    driver().ChooseMenu(kCommandAboutData);
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(RunProgram(), MainFrame::kExitCode);
  EXPECT_EQ(ratesDate, u"Tuesday, December 30, 2025");
}

TEST_F(CurrencyInTheProgram, TheInstallersCloseRequestDuringADownloadWaitsForItsEnd) {
  platform::FakeInstanceChannel channel;
  std::uint64_t request = 0;
  driver().messageBoxes.Answer(IDOK);
  driver().messageBoxes.Answer(IDOK);  // the four currencies of kJanuary2012 replace the others
  driver().messageBoxes.Answer(IDOK);
  driver().downloader.AnswerBody(kJanuary2012);
  driver().downloader.delay = std::chrono::milliseconds(200);
  driver().downloader.duringFetch = [&] {
    request = channel.Push(platform::InstanceRequestKind::Close);
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  };
  OpenFromHome([this](CurrencyScreen&) { driver().ChooseMenu(kCommandUpdate); });

  EXPECT_EQ(RunProgram(std::make_unique<BorrowedChannel>(channel)), MainFrame::kExitCode);
  EXPECT_EQ(channel.AnswerTo(request), 1);
  EXPECT_EQ(driver().downloader.requests.size(), 1u);
  ASSERT_EQ(driver().messageBoxes.shown.size(), 3u);
  EXPECT_EQ(driver().messageBoxes.shown[2].text, u"Rate File(Monday, January 16, 2012) has been successfully downloaded.");
  // Saved after the download, with its rates.
  EXPECT_EQ(StoredText(u"Money", u"C0"), u"1.012300");
  EXPECT_EQ(StoredText(u"Money", u"C2"), u"0.781699");
}

}  // namespace
}  // namespace mx::currency
