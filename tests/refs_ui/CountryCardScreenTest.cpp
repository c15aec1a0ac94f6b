#include "RefsUiFixture.h"
#include "TestEnvironment.h"

#include "refs/ui/CountryCardPage.h"
#include "refs/ui/CountryCardScreen.h"
#include "refs/ui/CountryCodesScreen.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/VoltagesScreen.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/RatesStore.h"
#include "shared/settings/SettingsStore.h"

#include <filesystem>
#include <fstream>

namespace mx::refs {
namespace {

using platform::ListViewControl;

// The rates of 14 April 2014 as the user's copy, whatever file is delivered with the program.
const std::filesystem::path kRates = std::filesystem::path(MX_TEST_SOURCE_DIR) / "fixtures/boc-fx-seven-day-2014-04-14.csv";

class CountryCards : public test::ReferenceScreenTest {
 protected:
  void SetUp() override {
    ReferenceScreenTest::SetUp();
    driver().folders.applicationData = test::TemporaryHome() / "country-card-data";
    std::filesystem::remove_all(driver().folders.applicationData);
    const std::filesystem::path copy = currency::UserRatesPath(true);
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(kRates, copy, std::filesystem::copy_options::overwrite_existing);
  }

  // The rows of the card of a country as its page shows them, top to bottom.
  std::vector<std::u16string> CardOf(std::u16string_view country) {
    const CountryJoin join = CountryJoin::Read();
    const CountryCard* card = join.Find(country);
    if (!card) return {u"(no card)"};
    CountryCardPage page(*card);
    driver().Open(page);
    std::vector<std::u16string> rows = ColumnTexts(*page.ListView(), 0);
    rows.insert(rows.begin(), page.WindowText());
    page.Close();
    return rows;
  }
};

TEST_F(CountryCards, FranceWithTheFirstTargetInUsDollars) {
  currency::StoreFieldText(u"USDUSDHKDEURCNY", Settings().MoneySel);
  EXPECT_EQ(CardOf(u"France"), (std::vector<std::u16string>{
                                   u"France",
                                   u"ISO codes: FR, FRA, 250",
                                   u"Dialing code: 33",
                                   u"Ambulance: 15",
                                   u"Police: 17",
                                   u"Fire: 18",
                                   u"Emergency: 112",
                                   u"Mains: 230 V, 50 Hz",
                                   u"Type C",
                                   u"Type E",
                                   u"VAT: 20%",
                                   u"Currency: EUR, Euro",
                                   u"1 EUR = 1.516500 CAD",
                                   u"1 EUR = 1.382407 USD",
                                   u"Rates of Monday, April 14, 2014",
                                   u"The euro replaced FRF: 1 EUR = 6.55957 FRF",
                                   u"DVD region: 2",
                                   u"Digital TV: DVB-T",
                                   u"Clothing sizes: FR, France, Europe",
                               }));
}

// Japan has no digital TV row: the scan tables the row comes from have no file of Japan's.
TEST_F(CountryCards, JapanBrazilCanadaAndTheUnitedStatesWithTheDefaultTargets) {
  EXPECT_EQ(CardOf(u"Japan"), (std::vector<std::u16string>{
                                  u"Japan", u"ISO codes: JP, JPN, 392", u"Dialing code: 81", u"Police: 110",
                                  u"Fire: 119", u"Ambulance: 119", u"Mains: 100 V, 50/60 Hz", u"Type A", u"Type B",
                                  u"Currency: JPY, Yen", u"1 JPY = 0.0107700 CAD", u"Rates of Monday, April 14, 2014",
                                  u"DVD region: 2", u"Clothing sizes: JP, Japan"}));
  EXPECT_EQ(CardOf(u"Brazil"), (std::vector<std::u16string>{
                                   u"Brazil", u"ISO codes: BR, BRA, 076", u"Dialing code: 55", u"Police: 190",
                                   u"Ambulance: 192", u"Fire: 193", u"Mains: 127/220 V, 60 Hz", u"Type C", u"Type N",
                                   u"Currency: BRL, Brazilian Real", u"1 BRL = 0.496400 CAD",
                                   u"Rates of Monday, April 14, 2014", u"DVD region: 4", u"Digital TV: ISDB-T"}));
  // The Canadian dollar has no rate against itself, the first target by default.
  EXPECT_EQ(CardOf(u"Canada"), (std::vector<std::u16string>{
                                   u"Canada", u"ISO codes: CA, CAN, 124", u"Dialing code: 1", u"Emergency: 911",
                                   u"Mains: 120 V, 60 Hz", u"Type A", u"Type B", u"Sales tax: by province",
                                   u"Currency: CAD, Canadian Dollar", u"DVD region: 1", u"Digital TV: ATSC"}));
  EXPECT_EQ(CardOf(u"United States"), (std::vector<std::u16string>{
                                          u"United States", u"ISO codes: US, USA, 840", u"Dialing code: 1",
                                          u"Emergency: 911", u"Mains: 120 V, 60 Hz", u"Type A", u"Type B",
                                          u"Sales tax: by state", u"Currency: USD, US Dollar", u"1 USD = 1.097000 CAD",
                                          u"Rates of Monday, April 14, 2014", u"DVD region: 1", u"Digital TV: ATSC",
                                          u"Clothing sizes: US"}));
}

TEST_F(CountryCards, WithoutRatesACardShowsItsCurrencyAlone) {
  std::filesystem::remove(currency::UserRatesPath(false));
  UseOwnDataFolder();
  for (const char* name : {"CountryAbbr.dat", "Countries.dat", "CountryFacts.dat", "CurrencyCode.dat"}) CopyShippedFile(name);
  EXPECT_EQ(CardOf(u"Japan"), (std::vector<std::u16string>{u"Japan", u"ISO codes: JP, JPN, 392", u"Dialing code: 81",
                                                             u"Currency: JPY, Yen", u"DVD region: 2",
                                                             u"Clothing sizes: JP, Japan"}));
}

TEST_F(CountryCards, ATapOnACountryOpensItsCardAndEscapeComesBack) {
  CountryCardScreen screen;
  driver().Open(screen);
  ListViewControl& list = *screen.ListView();
  ASSERT_EQ(list.ItemCount(), 251);
  EXPECT_EQ(list.ItemText(0, 0), u"Afghanistan");
  EXPECT_NE(screen.LetterBar(), nullptr);
  int japan = -1;
  for (int row = 0; row < list.ItemCount(); ++row) {
    if (list.ItemText(row, 0) == u"Japan") japan = row;
  }
  ASSERT_GE(japan, 0);
  std::u16string opened;
  driver().ExpectModal([&](platform::Page& page) {
    opened = page.WindowText();
    driver().PressKey(Qt::Key_Escape);
  });
  driver().TapRow(res::kControlList, japan);
  EXPECT_EQ(opened, u"Japan");
  EXPECT_EQ(driver().PendingModals(), 0);
  screen.Close();
}

TEST_F(CountryCards, EnterOnTheSalesTaxRowOpensTheSheetOfTheCountrysParts) {
  const CountryJoin join = CountryJoin::Read();
  for (const auto& [country, sheet] : {std::pair{u"Canada", 0}, std::pair{u"United States", 1}}) {
    CountryCardPage page(*join.Find(country));
    driver().Open(page);
    ListViewControl& list = *page.ListView();
    int taxRow = -1;
    for (int row = 0; row < list.ItemCount(); ++row) {
      if (list.ItemText(row, 0).starts_with(u"Sales tax: ")) taxRow = row;
    }
    ASSERT_GE(taxRow, 0);
    int shown = -1;
    driver().ExpectModal([&](platform::Page& tax) {
      shown = tax.Combo(SalesTaxScreen::kSheets)->SelectedIndex();
      driver().PressOk();
    });
    list.SelectItem(taxRow);
    list.setFocus();
    driver().PressKey(Qt::Key_Return);
    EXPECT_EQ(shown, sheet);
    // Enter on any other row only selects.
    list.SelectItem(0);
    driver().PressKey(Qt::Key_Return);
    EXPECT_EQ(driver().PendingModals(), 0);
    page.Close();
  }
}

// Tools, "Country card", on each list keyed by country opens the card of the country its
// selection names; where nothing names one, it beeps.
TEST_F(CountryCards, EachListKeyedByCountryOpensTheCardOfItsSelection) {
  const auto cardOpened = [this](platform::Page& screen) {
    std::u16string opened;
    driver().ExpectModal([&](platform::Page& page) {
      opened = page.WindowText();
      page.EndDialog(platform::IDOK);
    });
    screen.SendCommand(CountryCardMenuIds::kCommandCountryCard);
    EXPECT_EQ(driver().PendingModals(), 0);
    return opened;
  };
  const auto selectRow = [](platform::Page& screen, std::u16string_view name) {
    ListViewControl& list = *screen.List(res::kControlList);
    for (int row = 0; row < list.ItemCount(); ++row) {
      if (list.ItemText(row, 0) == name) list.SelectItem(row);
    }
  };
  {
    CountryCodesScreen screen;
    driver().Open(screen);
    selectRow(screen, u"Japan");
    EXPECT_EQ(cardOpened(screen), u"Japan");
    screen.Close();
  }
  {
    DialingCodesScreen screen;
    driver().Open(screen);
    selectRow(screen, u"Saint Helena and Tristan da Cunha");
    EXPECT_EQ(cardOpened(screen), u"Saint Helena, Ascension, Tristan");
    screen.Close();
  }
  {
    VoltagesScreen screen;
    driver().Open(screen);
    selectRow(screen, u"Bosnia-Herzegovina");
    EXPECT_EQ(cardOpened(screen), u"Bosnia and Herzegovina");
    screen.Close();
  }
  {
    EmergencyNumbersScreen screen;
    driver().Open(screen);
    driver().ChooseComboRow(EmergencyListIds::kCountries, u"Brazil");
    EXPECT_EQ(cardOpened(screen), u"Brazil");
    screen.Close();
  }
  {
    SalesTaxScreen screen;
    driver().Open(screen);
    EXPECT_EQ(cardOpened(screen), u"Canada") << "the Canadian sheet";
    driver().ChooseComboRow(SalesTaxScreen::kSheets, u"Europe");
    selectRow(screen, u"France");
    EXPECT_EQ(cardOpened(screen), u"France");
    screen.Close();
  }
  {
    VoltagesScreen screen;
    driver().Open(screen);
    driver().ChooseComboRow(SocketListIds::kViews, u"Socket Reference");
    const int beeps = driver().beeper.beeps;
    screen.SendCommand(CountryCardMenuIds::kCommandCountryCard);
    EXPECT_EQ(driver().beeper.beeps, beeps + 1) << "the socket gallery names no country";
    screen.Close();
  }
}

}  // namespace
}  // namespace mx::refs
